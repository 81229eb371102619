/*
 * Builds a lesson pack as one PDF and draws the answer pictures as separate SVG files. For a pack,
 * the tables are worked out and laid out first, then the pages are listed as deferred drawing
 * calls, so the total is known before the first "n / N" is printed. A single loop then draws the
 * list into a string through cairo, adding band, page number, outline entry and structure tags
 * around each page. That string gets its language and title setting, and only then goes to the
 * output file. Pictures skip the string: cairo streams them straight into their OutputFile, and
 * the renames wait until the last one is closed.
 */
#include "LessonPack.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include "Drawing.h"
#include "Pages.h"
#include "PdfCatalog.h"
#include "lesson/files/OutputFile.h"
#include "lesson/model/TeacherProse.h"

namespace lesson {
namespace {

using namespace pages;

// One page waiting to be drawn. The section name is a borrowed pointer, so its text must outlive
// the drawing loop; null means the page adds no outline entry.
struct Page {
    bool teacherOnly;
    std::function<void(cairo_t*)> draw;
    const char* section = nullptr;  // where a section of the outline begins
};

// The band runs from 11 to 19 mm down the page, clear of the content, which starts at 22 mm. The
// colour is set back to black for the words, which would otherwise be grey on grey.
void TeacherBand(cairo_t* cr, Language language) {
    cairo_set_source_rgb(cr, 0.82, 0.82, 0.82);
    cairo_rectangle(cr, kMargin, 11 * kMm, kPageWidth - 2 * kMargin, 8 * kMm);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, WordsFor(language).teacherBand, kPageWidth / 2, 12.6 * kMm, 11, Align::Centre, 0,
             true);
}

// Stands 18 mm above the paper's foot, just under kContentBottom at 22 mm, so page content that
// keeps to that limit cannot touch it.
void PageNumber(cairo_t* cr, std::size_t number, std::size_t count) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, std::to_string(number) + " / " + std::to_string(count), kPageWidth / 2,
             kPageHeight - 18 * kMm, kHeadSize, Align::Centre);
}

// For cairo's streams: the closure is the OutputFile.
cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
    // The error status makes cairo put the surface into an error state, which is how a failed
    // write reaches Finish.
    return static_cast<OutputFile*>(closure)->Write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

// The length is passed on because PDF data may hold zero bytes, where a plain C string would end.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Ends the surface and its stream; false if any of it failed.
bool Finish(cairo_surface_t* surface) {
    // Finishing flushes what cairo still holds through the stream callback, so the status is read
    // after it, and before the surface is released. The closure must still be alive here.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

// An OutputFile with no error of its own means the drawing or the PDF rewrite failed; EIO then
// stands in as the reason.
std::string Failure(const OutputFile& out, Language language) {
    return WriteFailure(out.Target(), out.Error() ? out.Error() : EIO, language);
}

// The results: every table up to 9 × 9, then the class's own larger ones.
std::vector<TableOutcome> ResultRows(const std::vector<TableOutcome>& tables,
                                     const std::vector<TableOutcome>& every) {
    std::vector<TableOutcome> rows = every;
    for (const TableOutcome& t : tables) {
        // The search covers rows added in this loop too, so a table named twice is listed once.
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const TableOutcome& r) {
            return r.width == t.width && r.height == t.height;
        });
        if (!listed) rows.push_back(t);
    }
    // Only the added rows are sorted, by width and then height; those from every keep their order.
    // Added as 12 × 5, 10 × 12 and 10 × 7, they come out as 10 × 7, 10 × 12, 12 × 5.
    std::stable_sort(rows.begin() + static_cast<long>(every.size()), rows.end(),
                     [](const TableOutcome& a, const TableOutcome& b) {
                         return a.width != b.width ? a.width < b.width : a.height < b.height;
                     });
    return rows;
}

}  // namespace

// The steps build on each other: the pair is added first, the worked example is picked from that
// list, and the exercises follow from both. Questions and places come from the same exercises, so
// the pages agree with one another.
std::string WriteLessonPack(const std::string& file, Pack pack,
                            const std::vector<TableOutcome>& chosen,
                            const std::vector<TableOutcome>& everyTable, Language language) {
    const Words& w = WordsFor(language);
    const std::vector<TableOutcome> paired = WithSameShapePair(chosen);
    const TableOutcome example = WorkedExample(paired);
    const std::vector<TableOutcome> tables = Exercises(paired, example);
    const QuestionTables questions = ChooseQuestionTables(tables);
    const std::vector<PlacedTable> places = LayOutWorksheets(tables, language);
    int worksheetPages = 0;
    // Pages count from 0, so places on pages 0, 0 and 1 make two worksheet pages.
    for (const PlacedTable& place : places)
        worksheetPages = std::max(worksheetPages, place.page + 1);
    const std::vector<TableOutcome> rows = ResultRows(tables, everyTable);

    const TeacherProse& prose = TeacherProseFor(language);
    // The drawing calls hold references to the locals above, which must stay alive and unchanged
    // until the loop has drawn the last page. Loop counters are captured by value, since they have
    // moved on by then.
    std::vector<Page> pages;
    // The first page of each run of pages names its section.
    auto section = [&](const char* name, std::size_t first) {
        // A run that added no pages leaves first equal to the size, and there is nothing to name.
        if (first < pages.size()) pages[first].section = name;
    };
    // The plan first: a teacher reads it before handing anything out.
    if (pack == Pack::Teacher) {
        pages.push_back({true, [&](cairo_t* cr) { LessonPlan(cr, tables, example, language); },
                         prose.planTitle});
        pages.push_back(
            {true, [&](cairo_t* cr) { PlanPreparation(cr, language); }, prose.preparationTitle});
    }
    std::size_t first = pages.size();
    for (int p = 0; p < worksheetPages; ++p)
        pages.push_back({false, [&, p](cairo_t* cr) {
                             Worksheet(cr, tables, example, places, p, false, language);
                         }});
    section(w.worksheet, first);
    first = pages.size();
    for (int p = 0; p < RecordPageCount(tables.size()); ++p)
        pages.push_back({false, [&, p](cairo_t* cr) { Record(cr, tables, p, language); }});
    section(w.record, first);
    pages.push_back(
        {false, [&](cairo_t* cr) { Map(cr, everyTable, false, language); }, w.findThePattern});
    pages.push_back({false, [&](cairo_t* cr) { QuestionsPage(cr, questions, language); }, w.think});
    if (pack == Pack::Teacher) {
        first = pages.size();
        for (int p = 0; p < worksheetPages; ++p)
            pages.push_back({true, [&, p](cairo_t* cr) {
                                 // Uses the same places as the pupils' worksheets, so each answer
                                 // stands where the pupil wrote it.
                                 Worksheet(cr, tables, example, places, p, true, language);
                             }});
        section(w.answers, first);
        pages.push_back(
            {true, [&](cairo_t* cr) { Map(cr, everyTable, true, language); }, w.answerMap});
        first = pages.size();
        for (int p = 0; p < ResultsPageCount(rows.size()); ++p)
            pages.push_back({true, [&, p](cairo_t* cr) { Results(cr, rows, p, language); }});
        section(w.results, first);
        pages.push_back({true, [&](cairo_t* cr) { Notes(cr, questions, language); }, w.notes});
        pages.push_back({true, [&](cairo_t* cr) { Extension(cr, language); }, w.extension});
    }

    // Drawn into memory first: the language goes into the catalog after.
    std::string drawn;
    // The string is complete only once Finish has flushed the surface.
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendToString, &drawn, kPageWidth, kPageHeight);
    const std::string title =
        Format(w.tablesInPack, {pack == Pack::Teacher ? w.packTitle : w.pupilPackTitle,
                                TableCount(tables.size(), language)});
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_t* cr = cairo_create(surface);
    // Tags must close in the reverse order they open: Document holds one Sect a page, and the text
    // tags from DrawText fall inside that.
    cairo_tag_begin(cr, "Document", "");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The outline counts pages from 1, the vector from 0.
        if (pages[i].section)
            cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, pages[i].section,
                                          ("page=" + std::to_string(i + 1)).c_str(),
                                          static_cast<cairo_pdf_outline_flags_t>(0));
        cairo_tag_begin(cr, "Sect", "");
        if (pages[i].teacherOnly) TeacherBand(cr, language);
        pages[i].draw(cr);
        PageNumber(cr, i + 1, pages.size());
        cairo_tag_end(cr, "Sect");
        cairo_show_page(cr);
    }
    cairo_tag_end(cr, "Document");
    cairo_destroy(cr);
    const bool drewAll = Finish(surface);
    OutputFile out(file);
    if (out.Error()) return Failure(out, language);
    // A failed drawing is not passed on for rewriting; the empty result leads to the same failure
    // return as a PDF that could not be read.
    const std::optional<std::string> pdf =
        drewAll ? WithLanguageAndTitleShown(drawn, language == Language::Japanese ? "ja" : "en")
                : std::nullopt;
    // The chain stops at the first failure, so the rename is reached only after a full write and a
    // successful close.
    if (!pdf || !out.Write(pdf->data(), pdf->size()) || !out.Close() || !out.Rename())
        return Failure(out, language);
    return {};
}

// All pictures are written before any is put in place, so that a failure
// leaves the folder as it was.
std::string AnswerPicturePath(const std::string& folder, const TableOutcome& table) {
    // The name comes from the size alone: a 9 × 6 table gives tamatsuki-9x6.svg.
    return folder + "/tamatsuki-" + std::to_string(table.width) + "x" +
           std::to_string(table.height) + ".svg";
}

std::string WriteAnswerPictures(const std::string& folder, const std::vector<TableOutcome>& tables,
                                Language language) {
    // Laid out only for the cell sizes, so a picture has the scale of its worksheet; places[i]
    // belongs to tables[i].
    const std::vector<PlacedTable> places = LayOutWorksheets(tables, language);
    std::vector<std::unique_ptr<OutputFile>> files;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const TableOutcome& t = tables[i];
        const double cell = places[i].cell, margin = 12 * kMm, label = 12 * kMm;
        const std::string file = AnswerPicturePath(folder, t);
        OutputFile& out = *files.emplace_back(std::make_unique<OutputFile>(file));
        if (out.Error()) return Failure(out, language);
        // A 9 × 6 table with 10 mm cells makes a picture 114 mm wide (90 + 24) and 96 mm high (60
        // + 24 + 12 for the size above it).
        cairo_surface_t* surface = cairo_svg_surface_create_for_stream(
            WriteToFile, &out, t.width * cell + 2 * margin, t.height * cell + 2 * margin + label);
        cairo_t* cr = cairo_create(surface);
        // SVG has no background of its own; without the white, a slide's colour would show through
        // the table.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, SizeName(t.width, t.height), margin, margin / 2, 12, Align::Left, 0, true);
        DrawTable(cr, t, margin, margin + label, cell, Picture::Answer);
        cairo_destroy(cr);
        // Finish comes before Close because it still sends data through WriteToFile.
        if (!Finish(surface) || !out.Close()) return Failure(out, language);
    }
    for (auto& out : files)
        if (!out->Rename()) return Failure(*out, language);
    return {};
}

}  // namespace lesson
