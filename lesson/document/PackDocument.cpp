#include "PackDocument.h"

#include <algorithm>

#include "Pages.h"
#include "words/PackWords.h"
#include "words/TeacherProse.h"

namespace lesson::document {
namespace {

// The results: every table up to 9 × 9, then the class's own larger ones.
std::vector<TableOutcome> ResultRows(const std::vector<TableOutcome>& tables,
                                     const std::vector<TableOutcome>& every) {
    std::vector<TableOutcome> rows = every;
    for (const TableOutcome& t : tables) {
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const TableOutcome& r) {
            return r.width == t.width && r.height == t.height;
        });
        if (!listed) rows.push_back(t);
    }
    std::stable_sort(rows.begin() + static_cast<long>(every.size()), rows.end(),
                     [](const TableOutcome& a, const TableOutcome& b) {
                         return a.width != b.width ? a.width < b.width : a.height < b.height;
                     });
    return rows;
}

}  // namespace

Document LessonPack(Pack pack, const std::vector<TableOutcome>& chosen,
                    const std::vector<TableOutcome>& everyTable, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const words::TeacherProse& prose = words::TeacherProseIn(language);
    const std::vector<TableOutcome> tables = WithSameShapePair(chosen);
    const TableOutcome example = WorkedExample(tables);
    const QuestionTables questions = ChooseQuestionTables(tables);
    const std::vector<pages::PlacedTable> places = pages::LayOutWorksheets(tables, language);
    int worksheetPages = 0;
    for (const pages::PlacedTable& place : places)
        worksheetPages = std::max(worksheetPages, place.page + 1);

    Document document{Format(w.tablesInPack, pack == Pack::Teacher ? w.packTitle : w.pupilPackTitle,
                             TableCount(tables.size(), words::FigureWordsIn(language))),
                      language, words::FigureWordsIn(language).code.c_str()};
    std::vector<Page>& pages = document.pages;
    const bool teacher = pack == Pack::Teacher;
    // A run of pages; its first names its section, and the teacher's are marked.
    auto add = [&](std::vector<Page> run, const char* section, bool teacherOnly) {
        if (!run.empty()) run.front().section = section;
        for (Page& page : run) {
            if (teacherOnly) page.band = w.teacherBand.c_str();
            pages.push_back(std::move(page));
        }
    };
    auto worksheets = [&](bool answers) {
        std::vector<Page> run;
        for (int p = 0; p < worksheetPages; ++p)
            run.push_back(WorksheetPage(tables, example, places, p, answers, language));
        return run;
    };
    // The plan first: a teacher reads it before handing anything out.
    if (teacher) {
        add({LessonPlanPage(tables, example, language)}, prose.planTitle, true);
        add({PreparationPage(language)}, prose.preparationTitle, true);
    }
    add(worksheets(false), w.worksheet, false);
    add(RecordPages(tables, language), w.record, false);
    add({MapPage(everyTable, false, language)}, w.findThePattern, false);
    add({QuestionsPage(questions, language)}, w.think, false);
    if (teacher) {
        add(worksheets(true), w.answers, true);
        add({MapPage(everyTable, true, language)}, w.answerMap, true);
        add(ResultsPages(ResultRows(tables, everyTable), language), w.results, true);
        add({NotesPage(questions, language)}, w.notes, true);
        add({ExtensionPage(language)}, w.extension, true);
    }
    return document;
}

}  // namespace lesson::document
