// The pages pupils get, lesson by lesson. With answers, the worksheets
// become the teacher's answer pages and the map the filled one.
#include <algorithm>
#include <map>

#include "Pages.h"
#include "lesson/model/OutcomeSentence.h"
#include "words/PackWords.h"

namespace lesson::document {
namespace {

constexpr int kEmptyRecordRows = 5;  // for the pupils' own tables
constexpr int kReflectionRows = 5;   // the record rows the lesson's reflection takes

Reflection ReflectionOf(const words::PackWords& w) {
    return {w.reflection, w.reflectionPrompt};
}

// Takes its text by value, so the bars disappear from a copy and the caller's wording keeps them.
std::string Unmarked(std::string text) {
    std::erase(text, '|');
    return text;
}

// A picture's words: a blank table by its sides, an answer by its path and its outcome.
std::string PictureWords(const TableOutcome& t, bool answer, Language language) {
    const words::FigureWords& figures = words::FigureWordsIn(language);
    const std::string name = SizeName(t.width, t.height);
    // A blank table's words stop at its name and sides, so that the description of the picture
    // does not give away the corner, bounces or squares the pupil has to find.
    if (!answer)
        return Unmarked(Format(words::PackWordsIn(language).notation, name, std::to_string(t.width),
                               std::to_string(t.height)));
    // The path is told from the outcome passed in, the ending from the rule for the same sides.
    // Where there is no path sentence, the outcome stands alone instead of being put into the
    // two-sentence pattern.
    const std::string path = PathSentence(t, figures),
                      outcome = OutcomeSentence(ByTheRule(t.width, t.height), figures);
    return name + ": " + (path.empty() ? outcome : Format(figures.twoSentences, path, outcome));
}

// The words of the lesson, once, with the worked example and how to check on
// the program.
Terms TermsOf(const TableOutcome& example, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const words::FigureWords& figures = words::FigureWordsIn(language);
    const std::string name = SizeName(example.width, example.height);
    // The example is described as an answer, with its path and outcome, since the same facts are
    // already spelled out in the worked example beside it.
    return {w.termsHeading,
            {w.termsIntro, w.termBounces, w.termSquares,
             Format(w.workedExample, name, CornerName(example.corner, figures),
                    BounceCount(example.bounces.size(), figures), std::to_string(example.squares)),
             w.onTheProgram},
            name,
            example,
            Format(w.notation, name, std::to_string(example.width), std::to_string(example.height)),
            PictureWords(example, true, language)};
}

// A box for each question: the prediction, written before the path is drawn;
// the result goes into the record. The answers fill the same boxes.
TableFigure FigureOf(const TableOutcome& t, const pages::PlacedTable& place, bool answers,
                     Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    TableFigure figure{SizeName(t.width, t.height), t, place, answers};
    figure.boxHead = answers ? w.answers.c_str() : w.prediction.c_str();
    figure.labels = {w.cornerLabel, w.bouncesLabel, w.squaresLabel};
    // The values follow the order of the labels above: corner, bounces, squares. On a pupil's
    // sheet they stay empty, which leaves the boxes to be written in.
    if (answers)
        figure.values = {CornerName(t.corner, words::FigureWordsIn(language)),
                         std::to_string(t.bounces.size()), std::to_string(t.squares)};
    if (!OnTheProgram(t.width, t.height) && !answers)
        figure.beyondNote = w.beyondTheProgram.c_str();
    figure.alt = PictureWords(t, answers, language);
    return figure;
}

}  // namespace

// Builds one page of a layout worked out beforehand: places[i] belongs to tables[i], so places
// needs an entry for each table, and page counts from 0. The tables keep their order in the list.
Page WorksheetPage(const std::vector<TableOutcome>& tables, const TableOutcome& example,
                   const std::vector<pages::PlacedTable>& places, int page, bool answers,
                   Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    Page out{answers ? PageHeading{w.answers, w.answersHint, ""}
                     : PageHeading{w.worksheet, w.worksheetHint, w.name}};
    out.period = answers ? 0 : 1;
    // The terms go only on the pupils' first page. The layout has to have kept room for them
    // there; it may also have left that page without tables, and then the terms are its only
    // block.
    if (page == 0 && !answers) out.blocks.emplace_back(TermsOf(example, language));
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (places[i].page == page)
            out.blocks.emplace_back(FigureOf(tables[i], places[i], answers, language));
    return out;
}

std::vector<Page> RecordPages(const std::vector<TableOutcome>& tables, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const std::size_t perPage = static_cast<std::size_t>(pages::RecordRowsPerPage());
    // The subtraction is unsigned, so a page must hold at least kReflectionRows rows.
    const std::size_t lastRows = perPage - kReflectionRows;  // the reflection below
    const std::size_t rows = tables.size() + kEmptyRecordRows;
    // Full pages, then the last with the rows left, filled up with empty ones.
    const std::size_t full = rows <= lastRows ? 0 : (rows - lastRows + perPage - 1) / perPage;
    // The count of full pages is rounded up. With 20 rows to a page the last holds 15: 30 tables
    // need 35 rows, so (35 - 15 + 19) / 20 gives one full page, and the last takes 10 tables and 5
    // empty rows.
    std::vector<Page> out;
    std::size_t next = 0;
    for (std::size_t page = 0; page <= full; ++page) {
        // The seven widths add up to 180, as do those of the other form tables here; a changed
        // column has to be made up for in another.
        FormTable record{{w.width, w.height, w.corner, w.bounces, w.squares, w.gcd, w.lcm},
                         {13, 13, 28, 30, 30, 33, 33}};
        const std::size_t count = page < full ? perPage : lastRows;
        for (std::size_t k = 0; k < count; ++k, ++next) {
            // Only the two sides are filled in. The other five cells stay blank for what the pupil
            // finds.
            std::vector<std::string> row(7);
            if (next < tables.size()) {
                row[0] = std::to_string(tables[next].width);
                row[1] = std::to_string(tables[next].height);
            } else if (page < full) {
                // Leaving here keeps next where it is. With 20 rows to a page, 12 tables need 17
                // rows, two more than the last page holds, so the first page ends after 12 and the
                // last has 15 empty rows.
                break;  // the empty rows go on the last page
            }
            record.rows.push_back(row);
        }
        Page p{{w.record, page == 0 ? w.recordHint : w.recordGoesOn, w.name}, {record}};
        p.period = 1;
        if (page == full) p.blocks.emplace_back(ReflectionOf(w));
        out.push_back(std::move(p));
    }
    return out;
}

Page SquaresPage(const QuestionTables& questions, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    Page page{{w.squaresTitle, w.squaresHint, w.name}};
    page.period = 2;
    int number = 1;
    // Each call takes the next number, so the questions must be built in the order they are
    // printed. Without a pair of the same shape the remaining two become 1 and 2.
    auto numbered = [&](const std::string& text) { return std::to_string(number++) + ". " + text; };
    if (questions.sameShape)
        page.blocks.emplace_back(Question{
            numbered(Format(w.compare,
                            SizeName(questions.shapes[0].first, questions.shapes[0].second),
                            SizeName(questions.shapes[1].first, questions.shapes[1].second))),
            Question::Room::Large});
    page.blocks.emplace_back(Question{numbered(w.squaresAndLcm), Question::Room::Large});
    page.blocks.emplace_back(Question{numbered(Format(
        w.predictSquares, SizeName(questions.predicted.first, questions.predicted.second)))});
    page.blocks.emplace_back(ReflectionOf(w));
    return page;
}

Page MapPage(const std::vector<TableOutcome>& every, bool filled, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    // The outcomes are handed over only for the filled map, so the pupils' map holds no answers.
    CornerMap map{kLargestSimulated,
                  1,
                  kLargestSimulated,
                  13,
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
    map.alt = Unmarked(filled ? w.answerMapHint.c_str() : w.mapHint.c_str());
    // Filled, the words say what the marks show: each corner's tables.
    const words::FigureWords& figures = words::FigureWordsIn(language);
    // For the pupils' map the filled test fails on each table, count stays 0 and the description
    // remains the plain hint. On the filled one a corner without tables adds no sentence, and each
    // corner with some is appended to the description built so far.
    for (Corner corner : {Corner::TopRight, Corner::TopLeft, Corner::BottomRight}) {
        std::string reaching;
        std::size_t count = 0;
        for (const TableOutcome& t : every)
            if (filled && t.corner == corner)
                reaching += (count++ ? std::string(figures.listSeparator) : std::string()) +
                            SizeName(t.width, t.height);
        if (count)
            map.alt = Format(figures.twoSentences, map.alt,
                             Format(w.answerMapCorner, CornerName(corner, figures),
                                    TableCount(count, figures), reaching));
    }
    Page page{filled ? PageHeading{w.answerMap, w.answerMapHint, ""}
                     : PageHeading{w.findThePattern, w.mapHint, w.name},
              {map}};
    page.period = filled ? 0 : 3;
    return page;
}

Page FamilyPage(Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    FormTable family{
        {w.table, w.prediction, w.corner, w.gcd, w.widthOverGcdWords, w.heightOverGcdWords},
        {24, 26, 30, 30, 35, 35},
        {},
        10};
    // One row for each height at the same width, with only the size given. The question below then
    // asks for two further sizes of the same family, whose answers NotesPage works out.
    for (int height = 1; height <= kLargestSimulated; ++height)
        family.rows.push_back({SizeName(kFamilyWidth, height), "", "", "", "", ""});
    Page page{{w.familyTitle, w.familyHint, w.name},
              {family, Question{Format(w.familyNext, SizeName(kFamilyWidth, kFamilyNext[0]),
                                       SizeName(kFamilyWidth, kFamilyNext[1]))}}};
    page.period = 3;
    return page;
}

Page SortPage(const std::vector<TableOutcome>& tables, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const words::FigureWords& figures = words::FigureWordsIn(language);
    FormTable sorted{{w.corner, w.table, w.bounces, w.widthOverGcdWords, w.heightOverGcdWords},
                     {26, 26, 34, 47, 47},
                     {},
                     8};
    // A row for each of the pack's tables at the corner and one of the pupil's
    // own, at least two and at most four.
    std::map<Corner, int> at;
    for (const TableOutcome& t : tables) ++at[t.corner];
    for (Corner corner : {Corner::TopRight, Corner::TopLeft, Corner::BottomRight}) {
        // Indexing the map gives 0 for a corner no table reaches, so it still gets rows: 0 tables
        // give 2 rows, 2 give 3, and 5 are held to 4.
        const int rows = std::clamp(at[corner] + 1, 2, 4);
        // The corner is named on the first row of its group only; the rows under it belong to the
        // same corner.
        for (int r = 0; r < rows; ++r)
            sorted.rows.push_back({r == 0 ? CornerName(corner, figures) : "", "", "", "", ""});
    }
    Page page{{w.sortTitle, w.sortHint, w.name},
              {NoteBox{w.evenOddHeading, {w.evenOdd}}, sorted,
               Question{"1. " + std::string(w.evenOddQuestion)},
               Question{"2. " + std::string(w.bouncesQuestion)}}};
    page.period = 3;
    return page;
}

// The sizes are listed without outcomes, as the pupils have to reason them out; NotesPage gives
// the figures for the same list.
Page LargeTablesPage(const QuestionTables& questions, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    TableQuestion large{w.tooLarge, {w.table, w.corner, w.bounces, w.squares, w.reason}};
    for (const auto& size : questions.tooLarge)
        large.tables.push_back(SizeName(size.first, size.second));
    Page page{{w.think, "", w.name}, {std::move(large), ReflectionOf(w)}};
    page.period = 3;
    return page;
}

}  // namespace lesson::document
