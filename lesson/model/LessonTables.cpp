#include "LessonTables.h"

#include <algorithm>

#include "TablePath.h"

namespace lesson {

std::vector<TableOutcome> DefaultWorksheetTables() {
    std::vector<TableOutcome> tables;
    // Two of one shape, tables whose corners differ, and a square.
    for (auto [width, height] : {std::pair{3, 2}, {6, 4}, {4, 3}, {5, 3}, {4, 2}, {3, 3}})
        tables.push_back(Describe(ModelPath(width, height)));
    return tables;
}

namespace {

bool Has(const std::vector<TableOutcome>& tables, long width, long height) {
    return std::any_of(tables.begin(), tables.end(), [&](const TableOutcome& t) {
        return t.width == width && t.height == height;
    });
}

}  // namespace

TableOutcome WorkedExample(const std::vector<TableOutcome>& tables) {
    // Small tables the program can show, with a few bounces to count; then
    // any other such table, the smallest first.
    std::vector<std::pair<int, int>> candidates = {{2, 3}, {3, 2}, {3, 4}, {4, 3}, {2, 5},
                                                   {5, 2}, {3, 5}, {5, 3}, {4, 5}, {5, 4}};
    for (int area = 1; area <= kLargestSimulated * kLargestSimulated; ++area)
        for (int width = 1; width <= kLargestSimulated; ++width)
            if (area % width == 0 && area / width <= kLargestSimulated && area / width != width)
                candidates.push_back({width, area / width});
    for (auto [width, height] : candidates)
        if (!Has(tables, width, height)) {
            TableOutcome example = Describe(ModelPath(width, height));
            if (example.bounces.size() >= 2) return example;
        }
    // Every such table is the pack's own: the example is one of them, and stays an exercise too.
    return Describe(ModelPath(candidates[0].first, candidates[0].second));
}

QuestionTables ChooseQuestionTables(const std::vector<TableOutcome>& tables) {
    QuestionTables q;
    auto shapeOf = [](const TableOutcome& t) {
        return std::pair{t.width / t.gcd, t.height / t.gcd};
    };
    // Two squares share a shape too, but the pair shows nothing a square does not.
    for (std::size_t i = 0; i < tables.size() && !q.sameShape; ++i)
        for (std::size_t j = i + 1; j < tables.size() && !q.sameShape; ++j)
            if (tables[i].width != tables[i].height && shapeOf(tables[i]) == shapeOf(tables[j]) &&
                (tables[i].width != tables[j].width || tables[i].height != tables[j].height)) {
                q.sameShape = true;
                q.shapes[0] = {tables[i].width, tables[i].height};
                q.shapes[1] = {tables[j].width, tables[j].height};
            }
    // Not square, with squares enough that drawing would be slow.
    for (auto size : {std::pair<long, long>{9, 6}, {8, 6}, {6, 9}, {9, 4}, {8, 3}, {7, 4}, {6, 4}})
        if (!Has(tables, size.first, size.second)) {
            q.predicted = size;
            break;
        }
    if (q.predicted.first == 0) q.predicted = {9, 6};
    long largest = 0;
    for (const TableOutcome& t : tables) largest = std::max<long>({largest, t.width, t.height});
    // Two that a class could still imagine, then two no one would draw.
    constexpr std::pair<long, long> kNear[] = {{3, 12}, {3, 21}, {4, 30}, {6, 45}};
    for (auto size : kNear)
        if (size.second > largest && q.tooLarge.size() < 2) q.tooLarge.push_back(size);
    q.tooLarge.push_back({3, 100});
    q.tooLarge.push_back({3, 107});
    return q;
}

std::vector<TableOutcome> WithSameShapePair(const std::vector<TableOutcome>& tables) {
    if (ChooseQuestionTables(tables).sameShape) return tables;
    std::vector<TableOutcome> completed = tables;
    // A partner the program can show if there is one, one the rule answers if
    // not: the table's shape at its smallest, or a multiple of it.
    for (int largest : {kLargestSimulated, kLargestTable})
        for (const TableOutcome& t : tables) {
            if (t.width == t.height) continue;
            const long across = t.width / t.gcd, up = t.height / t.gcd;
            for (long k = 1; k * across <= largest && k * up <= largest; ++k)
                if (k * across != t.width) {
                    completed.push_back(Describe(ModelPath(k * across, k * up)));
                    return completed;
                }
        }
    return completed;
}

std::vector<TableOutcome> ProgramTablesFirst(std::vector<TableOutcome> tables) {
    std::stable_partition(tables.begin(), tables.end(),
                          [](const TableOutcome& t) { return OnTheProgram(t.width, t.height); });
    return tables;
}

std::vector<std::vector<std::pair<int, int>>> GroupTables() {
    std::vector<std::vector<std::pair<int, int>>> groups(kGroups);
    for (int width = 1; width <= kLargestSimulated; ++width)
        for (int height = 1; height <= kLargestSimulated; ++height)
            groups[static_cast<std::size_t>((width + height) % kGroups)].push_back({width, height});
    return groups;
}

}  // namespace lesson
