/*
 * Fills the sentence templates of a FigureWords: one function from the counts the rule gives, the
 * other by walking a stepped table's bounces.
 */
#include "OutcomeSentence.h"

namespace lesson {

std::string OutcomeSentence(const RuleOutcome& outcome, const words::FigureWords& figures) {
    return Format(figures.outcome, CornerName(outcome.corner, figures),
                  BounceCount(static_cast<std::size_t>(outcome.bounces), figures),
                  SquareCount(static_cast<std::size_t>(outcome.squares), figures));
}

std::string PathSentence(const TableOutcome& table, const words::FigureWords& figures) {
    if (table.bounces.empty()) return "";
    std::string walls, counts;
    const std::string between = figures.listSeparator;
    for (const Bounce& b : table.bounces)
        walls += (walls.empty() ? std::string() : between) + WallHeading(b.wall, figures);
    // A fixed order, so the counts need not follow the order of the hits: on 2 × 3 the walls read
    // right, top, left, while the counts read top, right, left. The corner where the run ends is
    // no bounce and is in neither list.
    const std::pair<Wall, int> each[] = {{Wall::Top, table.top},
                                         {Wall::Right, table.right},
                                         {Wall::Bottom, table.bottom},
                                         {Wall::Left, table.left}};
    for (auto [wall, count] : each)
        if (count > 0)
            counts += (counts.empty() ? std::string() : between) + WallHeading(wall, figures) +
                      " " + BounceCount(static_cast<std::size_t>(count), figures);
    return Format(figures.path, walls, counts);
}

}  // namespace lesson
