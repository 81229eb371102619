/*
 * Builds a pack's document in memory by joining page runs in a fixed order, without drawing or
 * writing anything. The chosen tables are first completed and ordered into one list, which feeds
 * the layouts, the plan, the record and the results alike. Both packs get the pupils' pages from
 * the same calls; the teacher's pack puts the planning pages before them and the answers after.
 */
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
        // Looks through the rows added so far as well, so a table chosen twice gets one row. Sides
        // are compared in order: 3 × 5 and 5 × 3 stay two rows.
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const TableOutcome& r) {
            return r.width == t.width && r.height == t.height;
        });
        if (!listed) rows.push_back(t);
    }
    // Only the added rows are sorted, by width and then height; those of every keep the caller's
    // order. With 12 × 8, 4 × 6 and 10 × 15 chosen, 4 × 6 is already listed and the end reads 10 ×
    // 15, 12 × 8.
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
    // Use this list from here on, not chosen: the places are worked out from it and handed to
    // WorksheetPage beside it, and the title counts its tables, an added one included.
    const std::vector<TableOutcome> tables = ProgramTablesFirst(WithSameShapePair(chosen));
    const PlanTables plan{tables, WorkedExample(tables), ChooseQuestionTables(tables)};
    const std::vector<pages::PlacedTable> places = pages::LayOutWorksheets(tables, language);
    const std::vector<pages::PlacedTable> answerPlaces =
        pages::LayOutWorksheets(tables, language, pages::Opening::Tables);
    // The worksheets' pages, or with answers the same tables filled in.
    auto worksheets = [&](const std::vector<pages::PlacedTable>& placed, bool answers) {
        int count = 0;
        // Pages count from 0, so places on pages 0, 0 and 1 make two pages; no places make none.
        for (const pages::PlacedTable& place : placed) count = std::max(count, place.page + 1);
        std::vector<Page> run;
        for (int p = 0; p < count; ++p)
            run.push_back(WorksheetPage(tables, plan.example, placed, p, answers, language));
        return run;
    };

    Document document{Format(w.tablesInPack, pack == Pack::Teacher ? w.packTitle : w.pupilPackTitle,
                             TableCount(tables.size(), words::FigureWordsIn(language))),
                      language, words::FigureWordsIn(language).code.c_str()};
    std::vector<Page>& pages = document.pages;
    const bool teacher = pack == Pack::Teacher;
    // A run of pages; its first names its section, and the teacher's are marked.
    auto add = [&](std::vector<Page> run, const char* section, bool teacherOnly) {
        // front() on an empty run would be undefined, so an empty run adds neither a page nor a
        // section.
        if (!run.empty()) run.front().section = section;
        for (Page& page : run) {
            if (teacherOnly) page.band = w.teacherBand.c_str();
            pages.push_back(std::move(page));
        }
    };
    // The plan first: a teacher reads it before handing anything out.
    if (teacher) {
        add({UnitPlanPage(language), PeriodPlanPage(1, plan, language),
             PeriodPlanPage(2, plan, language), PeriodPlanPage(3, plan, language),
             BoardPlansPage(language)},
            prose.planTitle, true);
        std::vector<Page> preparation = {PreparationPage(language)};
        for (Page& half : BoardMapPages(language)) preparation.push_back(std::move(half));
        add(std::move(preparation), prose.preparationTitle, true);
    }
    // The record joins the worksheets before add, so both fall under the first period's single
    // section.
    std::vector<Page> first = worksheets(places, false);
    for (Page& page : RecordPages(tables, language)) first.push_back(std::move(page));
    add(std::move(first), w.periods[0], false);
    add({SquaresPage(plan.questions, language)}, w.periods[1], false);
    add({MapPage(everyTable, false, language), FamilyPage(language), SortPage(tables, language),
         LargeTablesPage(plan.questions, language)},
        w.periods[2], false);
    if (teacher) {
        add(worksheets(answerPlaces, true), w.answers, true);
        add({MapPage(everyTable, true, language)}, w.answerMap, true);
        add(ResultsPages(ResultRows(tables, everyTable), language), w.results, true);
        add({NotesPage(plan.questions, language)}, w.notes, true);
        add({ExtensionPage(language)}, w.extension, true);
    }
    return document;
}

}  // namespace lesson::document
