#include "OutcomeSentence.h"

namespace lesson {

std::string OutcomeSentence(const TableOutcome& outcome, Language language) {
    // The pupils' pack's words for the corner, the bounces and the squares;
    // kept apart from the packs' words, which the page has no use for.
    const char* pattern = language == Language::Japanese
                              ? "{}の角に着きました。はね返り {}、通ったます目 {} こ。"
                              : "The ball reached the {} corner: {}, and {} crossed.";
    return Format(pattern, {CornerName(outcome.corner, language),
                            BounceCount(outcome.bounces.size(), language),
                            SquareCount(outcome.squares, language)});
}

}  // namespace lesson
