// The pages pupils get: worksheets, the record, the map to mark and the
// questions. With answers, the worksheets become the teacher's answer pages
// and the map the filled one.
#include "Pages.h"
#include "words/PackWords.h"

namespace lesson::document {
namespace {

constexpr int kEmptyRecordRows = 5;  // for the pupils' own tables

// The words of the lesson, once, with the worked example and how to check on
// the program.
Terms TermsOf(const TableOutcome& example, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const words::FigureWords& figures = words::FigureWordsIn(language);
    const std::string name = SizeName(example.width, example.height);
    return {
        w.termsHeading,
        {w.termsIntro, w.termBounces, w.termSquares,
         Format(w.workedExample, name, CornerName(example.corner, figures),
                BounceCount(example.bounces.size(), figures), std::to_string(example.squares)),
         w.onTheProgram},
        name,
        example,
        Format(w.notation, name, std::to_string(example.width), std::to_string(example.height))};
}

// Each question with a prediction box and a result box side by side; the
// answers go into the result boxes. The program sizes 1 to 9: a larger table
// is answered by the rule alone.
TableFigure FigureOf(const TableOutcome& t, const pages::PlacedTable& place, bool answers,
                     Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const bool onTheProgram = OnTheProgram(t.width, t.height);
    TableFigure figure{SizeName(t.width, t.height), t, place, answers};
    figure.predictionHead = w.prediction.c_str();
    figure.resultHead = onTheProgram ? w.result.c_str() : answers ? w.byTheRule.c_str() : "";
    figure.resultBoxes = onTheProgram;
    figure.labels = {w.cornerLabel, w.bouncesLabel, w.squaresLabel};
    if (answers)
        figure.values = {CornerName(t.corner, words::FigureWordsIn(language)),
                         std::to_string(t.bounces.size()), std::to_string(t.squares)};
    if (!onTheProgram && !answers) figure.beyondNote = w.beyondTheProgram.c_str();
    return figure;
}

}  // namespace

Page WorksheetPage(const std::vector<TableOutcome>& tables, const TableOutcome& example,
                   const std::vector<pages::PlacedTable>& places, int page, bool answers,
                   Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    Page out{answers ? PageHeading{w.answers, w.answersHint, ""}
                     : PageHeading{w.worksheet, w.worksheetHint, w.name}};
    if (page == 0) out.blocks.emplace_back(TermsOf(example, language));
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (places[i].page == page)
            out.blocks.emplace_back(FigureOf(tables[i], places[i], answers, language));
    return out;
}

int RecordPageCount(std::size_t tables) {
    const std::size_t rows = tables + kEmptyRecordRows;
    const auto perPage = static_cast<std::size_t>(pages::RecordRowsPerPage());
    return static_cast<int>((rows + perPage - 1) / perPage);
}

std::vector<Page> RecordPages(const std::vector<TableOutcome>& tables, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const int perPage = pages::RecordRowsPerPage(), count = RecordPageCount(tables.size());
    std::vector<Page> out;
    for (int page = 0; page < count; ++page) {
        RecordTable record{
            {w.width, w.height, w.predictedCorner, w.corner, w.bounces, w.squares, w.gcd, w.lcm},
            {}};
        const auto first = static_cast<std::size_t>(page * perPage);
        for (int k = 0; k < perPage; ++k) {
            const std::size_t r = first + static_cast<std::size_t>(k);
            // The last page is filled with empty rows; the others hold tables alone.
            if (r >= tables.size() && page + 1 < count) break;
            if (r < tables.size())
                record.rows.emplace_back(std::to_string(tables[r].width),
                                         std::to_string(tables[r].height));
            else
                record.rows.emplace_back();
        }
        out.push_back({{w.record, page == 0 ? w.recordHint : w.recordGoesOn, w.name}, {record}});
    }
    return out;
}

Page MapPage(const std::vector<TableOutcome>& every, bool filled, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    CornerMap map{kLargestSimulated,
                  filled,
                  filled ? every : std::vector<TableOutcome>{},
                  std::string(w.width) + " →",
                  std::string(w.height) + " ↑",
                  w.corner};
    // All four corners: which ones never come is for the class to find.
    std::size_t k = 0;
    for (Corner corner :
         {Corner::TopRight, Corner::TopLeft, Corner::BottomRight, Corner::BottomLeft})
        map.legend[k++] = {corner, CornerName(corner, words::FigureWordsIn(language))};
    if (!filled) map.ruleHeading = w.ruleInWords.c_str();
    return {filled ? PageHeading{w.answerMap, w.answerMapHint, ""}
                   : PageHeading{w.findThePattern, w.mapHint, w.name},
            {map}};
}

Page QuestionsPage(const QuestionTables& questions, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    Page page{{w.think, "", w.name}};
    int number = 1;
    auto numbered = [&](const std::string& text) { return std::to_string(number++) + ". " + text; };
    if (questions.sameShape)
        page.blocks.emplace_back(Question{
            numbered(Format(w.compare,
                            SizeName(questions.shapes[0].first, questions.shapes[0].second),
                            SizeName(questions.shapes[1].first, questions.shapes[1].second))),
            Question::Room::Large});
    // From the record to the rule: the squares are the least common multiple,
    // the bounces come from the sides over their greatest common divisor.
    page.blocks.emplace_back(Question{numbered(w.squaresAndLcm)});
    page.blocks.emplace_back(Question{numbered(w.bouncesAndGcd)});
    TableQuestion large{numbered(w.tooLarge), {w.table, w.corner, w.bounces, w.squares, w.reason}};
    for (const auto& size : questions.tooLarge)
        large.tables.push_back(SizeName(size.first, size.second));
    page.blocks.emplace_back(std::move(large));
    return page;
}

}  // namespace lesson::document
