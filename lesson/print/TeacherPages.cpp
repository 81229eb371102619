// The pages for the teacher alone: the results table, the notes on the rule
// and why it holds, and a page for going further. Every figure on them is
// computed, by the rule (held against the model in the tests) or from the
// tables' outcomes.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <span>
#include <tuple>

#include "Pages.h"
#include "lesson/model/Rule.h"
#include "lesson/model/TeacherProse.h"
#include "lesson/model/Words.h"

namespace lesson::pages {
namespace {

// Pitch of the rows and also the height of the grey band behind every second one. RowsPerPage
// derives from it, so a change here moves the page count and the drawing together.
constexpr double kResultRow = 5 * kMm;
constexpr double kResultsTop = kBodyTop + 12 * kMm;  // below heads of up to three lines

int RowsPerPage() {
    return static_cast<int>((kContentBottom - kResultsTop) / kResultRow);
}

// Fills the language's sentence in a fixed order: size, gcd, a, b, corner, bounces, squares. The
// Japanese sentence takes the last two as bare numbers; otherwise BounceCount and SquareCount
// supply the number as a counted phrase.
std::string Figures(const RuleOutcome& r, Language language) {
    const bool ja = language == Language::Japanese;
    return Format(
        TeacherProseFor(language).figures,
        {SizeName(r.width, r.height), std::to_string(r.gcd), std::to_string(r.a),
         std::to_string(r.b), CornerName(r.corner, language),
         ja ? std::to_string(r.bounces)
            : BounceCount(static_cast<std::size_t>(r.bounces), language),
         ja ? std::to_string(r.squares) : SquareCount(static_cast<int>(r.squares), language)});
}

// Draws wrapped text between the margins and returns the y for whatever follows it, which callers
// chain from one paragraph to the next. Bold text is also tagged as a heading, so the flag changes
// the role of the text as well as its look.
double Paragraph(cairo_t* cr, const std::string& text, double y, double size = kTeacherSize,
                 bool bold = false) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    return y +
           DrawText(cr, Clauses(text), kMargin, y, size, Align::Left, kPageWidth - 2 * kMargin,
                    bold, bold ? "H2" : "P") +
           2.5 * kMm;
}

}  // namespace

// Division rounded up: at 46 rows a page, 46 rows give (46 + 45) / 46 = 1 page and 47 give 2. No
// rows give no page.
int ResultsPageCount(std::size_t rows) {
    return static_cast<int>((rows + RowsPerPage() - 1) / RowsPerPage());
}

// Draws one page of the table, with `page` counted from 0. The heads are repeated on each page,
// and a page past the last row would show them alone.
void Results(cairo_t* cr, const std::vector<TableOutcome>& rows, int page, Language language) {
    const Words& w = WordsFor(language);
    const double top = Heading(cr, w.results, w.resultsHint, false, language);
    // Wrapped within their columns, never broken inside a word.
    const std::string headings[] = {w.width,  w.height,       std::string(w.gcd) + " g",
                                    w.lcm,    w.widthOverGcd, w.heightOverGcd,
                                    w.corner, w.bounces,      w.squares};
    // Millimetres, 180 in all: each head fits its column at 10 pt, on two lines at most.
    const double widths[] = {14, 14, 24, 20, 18, 18, 20, 26, 26};
    // Ten edges for nine columns, so lefts[i + 1] is also the right edge of column i. The third
    // column, for one, runs from 28 to 52 mm right of the margin.
    double lefts[10] = {kMargin};
    for (int i = 0; i < 9; ++i) lefts[i + 1] = lefts[i] + widths[i] * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Each head is wrapped in its column less half a millimetre on either side, so that
    // neighbouring heads keep a gap: a 14 mm column leaves 13 mm for words.
    for (int i = 0; i < 9; ++i)
        DrawText(cr, headings[i], lefts[i] + 0.5 * kMm, top, 10, Align::Centre,
                 widths[i] * kMm - 1 * kMm, true);
    cairo_set_line_width(cr, 0.6);
    // The line hangs from the fixed kResultsTop and not from the height of the heads, so the rows
    // start at the same y in both languages and RowsPerPage holds whatever the heads wrap to.
    cairo_move_to(cr, kMargin, kResultsTop - 1 * kMm);
    cairo_line_to(cr, kPageWidth - kMargin, kResultsTop - 1 * kMm);
    cairo_stroke(cr);
    const int perPage = RowsPerPage();
    for (int k = 0; k < perPage; ++k) {
        // With 46 rows a page, page 1 begins at index 46. The check after it ends a last page that
        // is not full.
        const std::size_t index = static_cast<std::size_t>(page * perPage + k);
        if (index >= rows.size()) break;
        const TableOutcome& t = rows[index];
        const double y = kResultsTop + k * kResultRow;
        // The band goes down before the row's figures, since cairo paints over what is there. It
        // starts 0.6 mm above the text's y so that the figures sit inside it.
        if (k % 2 == 1) {
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_rectangle(cr, kMargin, y - 0.6 * kMm, kPageWidth - 2 * kMargin, kResultRow);
            cairo_fill(cr);
        }
        // The order must match `headings` and `widths`, as all three are read by the same column
        // index. The divisions leave no remainder, the gcd dividing both sides: a 6 by 4 table has
        // gcd 2 and shows 3 and 2.
        const std::string cells[] = {
            std::to_string(t.width),         std::to_string(t.height),
            std::to_string(t.gcd),           std::to_string(t.lcm),
            std::to_string(t.width / t.gcd), std::to_string(t.height / t.gcd),
            CornerName(t.corner, language),  std::to_string(t.bounces.size()),
            std::to_string(t.squares)};
        // Black again, as the source colour stays grey after a band.
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Here x is the middle of the column and no width is passed, whereas the heads gave a left
        // edge and a width to centre in.
        for (int i = 0; i < 9; ++i)
            DrawText(cr, cells[i], (lefts[i] + lefts[i + 1]) / 2, y, 10, Align::Centre);
    }
}

namespace {

// The sizes, joined, as one list; past eight, their number, shared out among
// the groups, as no pair works through more in a lesson.
std::string SizeList(const std::vector<TableOutcome>& tables, const TeacherProse& p,
                     Language language) {
    const char* separator = p.listSeparator;
    // Eight tables are still listed by size; nine are given as a count.
    if (tables.size() > 8) return Format(p.sharedOut, {TableCount(tables.size(), language)});
    std::string list;
    for (const TableOutcome& t : tables)
        list += (list.empty() ? "" : separator) + SizeName(t.width, t.height);
    return list;
}

// One lesson's steps as a table: stage, minutes, what the pupils do, what
// the teacher helps with and looks for. Returns the y below it.
double StepTable(cairo_t* cr, std::span<const PlanStep> steps, double y,
                 const std::function<std::string(const PlanStep&)>& activity, const TeacherProse& p,
                 Language language) {
    const bool ja = language == Language::Japanese;
    // The columns add up to 180 mm, and lefts[4] is the right end of the ruled lines.
    const double widths[] = {17 * kMm, 15 * kMm, 79 * kMm, 69 * kMm};
    double lefts[5] = {kMargin};
    for (int i = 0; i < 4; ++i) lefts[i + 1] = lefts[i] + widths[i];
    auto rule = [&](double at) {
        cairo_set_line_width(cr, 0.5);
        cairo_move_to(cr, kMargin, at);
        cairo_line_to(cr, lefts[4], at);
        cairo_stroke(cr);
    };
    cairo_set_source_rgb(cr, 0, 0, 0);
    const char* heads[] = {p.stageHead, p.minutesHead, p.activityHead, p.supportHead};
    // DrawText both draws and measures, so one pass sets the heads and finds the tallest, which
    // decides where the first step starts.
    double head = 0;
    for (int i = 0; i < 4; ++i)
        head = std::max(head, DrawText(cr, heads[i], lefts[i] + 1.5 * kMm, y + 1 * kMm, kHeadSize,
                                       Align::Left, widths[i] - 3 * kMm, true));
    // This is the line above the heads. The one below them comes from the first step, or from the
    // closing rule if there are no steps.
    rule(y);
    y += head + 2 * kMm;
    // The stage last printed. A run of steps in one stage shows its name at the first of them
    // alone.
    const char* stage = "";
    for (const PlanStep& step : steps) {
        rule(y);
        const double top = y + 1.2 * kMm;
        // A column's text, within its width; returns its height.
        auto cell = [&](int column, const std::string& text, bool bold = false) {
            return DrawText(cr, text, lefts[column] + 1.5 * kMm, top, kTeacherSize, Align::Left,
                            widths[column] - 3 * kMm, bold);
        };
        // Drawing happens inside this list: the four cells share one top, and the tallest sets the
        // row's height. A repeated stage draws nothing and counts as 0. The stage is compared as a
        // std::string, so by its letters and not by its address.
        const double height =
            std::max({std::string(step.stage) != stage ? cell(0, step.stage, true) : 0.0,
                      cell(1, Format(p.minutes, {std::to_string(step.minutes)})),
                      cell(2, ja ? Clauses(activity(step)) : activity(step)),
                      cell(3, ja ? Clauses(step.support) : std::string(step.support))});
        stage = step.stage;
        // The same 1.2 mm is left below the text as above it, before the next rule.
        y = top + height + 1.2 * kMm;
    }
    rule(y);
    return y + 3 * kMm;
}

}  // namespace

void LessonPlan(cairo_t* cr, const std::vector<TableOutcome>& tables, const TableOutcome& example,
                Language language) {
    const TeacherProse& p = TeacherProseFor(language);
    double y = Heading(cr, p.planTitle, "", false, language);
    // Splits the tables by OnTheProgram and keeps their order within each list. The lists must be
    // filled before the steps are drawn, because `activity` reads them by reference.
    std::vector<TableOutcome> checked, beyond;
    for (const TableOutcome& t : tables)
        (OnTheProgram(t.width, t.height) ? checked : beyond).push_back(t);
    // Each step names what the pack gives it: its example, the tables drawn
    // and checked in the first lesson, those only the rule can answer.
    auto activity = [&](const PlanStep& step) {
        // Drawn and Checked steps name the same tables. A Beyond step with no such table gets a
        // phrase saying so in place of an empty list; other steps are printed without filling.
        switch (step.fill) {
            case PlanFill::Example:
                return Format(step.activity, {SizeName(example.width, example.height)});
            case PlanFill::Drawn:
            case PlanFill::Checked:
                return Format(step.activity, {SizeList(checked, p, language)});
            case PlanFill::Beyond:
                return Format(step.activity, {beyond.empty() ? std::string(p.noneBeyond)
                                                             : SizeList(beyond, p, language)});
            default:
                return std::string(step.activity);
        }
    };
    y = Paragraph(cr, p.unitGoalHeading, y, 12, true);
    y = Paragraph(cr, p.unitGoal, y);
    const std::tuple<const char*, const char*, std::span<const PlanStep>> lessons[] = {
        {p.lesson1, p.aim1, p.lesson1Steps}, {p.lesson2, p.aim2, p.lesson2Steps}};
    // Both lessons go down one page, each StepTable returning the y from which the next title is
    // set.
    for (const auto& [title, aim, steps] : lessons) {
        y = Paragraph(cr, title, y + 2 * kMm, 12, true);
        y = Paragraph(cr, std::string(p.aimHeading) + ": " + aim, y, kTeacherSize, true);
        y = StepTable(cr, steps, y, activity, p, language);
    }
}

void PlanPreparation(cairo_t* cr, Language language) {
    const TeacherProse& p = TeacherProseFor(language);
    double y = Heading(cr, p.preparationTitle, "", false, language);
    y = Paragraph(cr, p.whereHeading, y, 12, true);
    y = Paragraph(cr, p.where, y);
    y = Paragraph(cr, p.groupsHeading, y + 1 * kMm, 12, true);
    const double rowHeight = 6 * kMm;
    // Group n takes the tables of width n with heights 1 to 9, so nine groups cover 81 sizes
    // without overlap. The loop stops early rather than draw a row past the bottom of the content.
    for (int group = 1; group <= 9 && y + rowHeight <= kContentBottom; ++group) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, Format(p.group, {std::to_string(group)}), kMargin, y, kTeacherSize,
                 Align::Left, 0, true);
        std::string sizes;
        for (int height = 1; height <= 9; ++height)
            sizes += (height > 1 ? std::string(p.listSeparator) : "") + SizeName(group, height);
        // A fixed offset lines the sizes up in a column, whatever the length of the group's name.
        DrawText(cr, sizes, kMargin + 28 * kMm, y, kTeacherSize);
        y += rowHeight;
    }
}

void Notes(cairo_t* cr, const QuestionTables& questions, Language language) {
    const TeacherProse& p = TeacherProseFor(language);
    double y = Heading(cr, WordsFor(language).notes, "", false, language);
    y = Paragraph(cr, p.patternHeading, y, 12, true);
    y = Paragraph(cr, p.pattern, y);
    y = Paragraph(cr, p.whyHeading, y + 2 * kMm, 12, true);
    y = Paragraph(cr, p.whyUnfold, y);
    y = Paragraph(cr, p.whyCorner, y);
    y = Paragraph(cr, p.answersHeading, y + 2 * kMm, 12, true);
    y = Paragraph(cr, p.sameShapeAnswer, y);
    // Without a same-shape question its sizes are left out, though the general answer above is
    // still printed.
    if (questions.sameShape)
        for (const auto& size : questions.shapes)
            y = Paragraph(cr, Figures(ByTheRule(size.first, size.second), language), y);
    y = Paragraph(cr, p.recordAnswer, y + 1 * kMm);
    y = Paragraph(cr, p.tooLargeAnswer, y + 1 * kMm);
    // The figures come from the rule, one line for each size.
    for (const auto& size : questions.tooLarge)
        y = Paragraph(cr, Figures(ByTheRule(size.first, size.second), language), y);
}

void Extension(cairo_t* cr, Language language) {
    const TeacherProse& p = TeacherProseFor(language);
    double y = Heading(cr, WordsFor(language).extension, "", false, language);
    // ByTheRule is given whole sides, so both are doubled: 2.5 would become 5. The cast drops any
    // remaining fraction, so kHalves must hold multiples of a half. Doubling both sides keeps the
    // table's shape, and with it the corner and the bounces; the squares are those of the doubled
    // table.
    const long across = static_cast<long>(kHalves[0] * 2), up = static_cast<long>(kHalves[1] * 2);
    const RuleOutcome halves = ByTheRule(across, up);
    char sides[32];
    std::snprintf(sides, sizeof sides, "%.1f × %.1f", kHalves[0], kHalves[1]);
    y = Paragraph(cr, p.halvesHeading, y, 12, true);
    y = Paragraph(
        cr,
        Format(p.halves, {sides, SizeName(across, up), CornerName(halves.corner, language),
                          std::to_string(halves.bounces), std::to_string(halves.squares)}),
        y);
    y = Paragraph(cr, p.noFractionHeading, y + 2 * kMm, 12, true);
    y = Paragraph(cr, p.noFraction, y);
    y = Paragraph(cr, p.toTryHeading, y + 2 * kMm, 12, true);
    Paragraph(cr, p.toTry, y);
}

}  // namespace lesson::pages
