// The pages for the teacher alone: the lesson plan and its preparation, the
// results table, the notes on the rule and why it holds, and a page for going
// further. Every figure on them is computed, by the rule (held against the
// model in the tests) or from the tables' outcomes.
#include <cstdio>
#include <span>
#include <tuple>

#include "Clauses.h"
#include "Pages.h"
#include "lesson/model/Rule.h"
#include "words/PackWords.h"
#include "words/TeacherProse.h"

namespace lesson::document {
namespace {

Paragraph Heading(const std::string& text, Paragraph::Gap gap = Paragraph::Gap::None) {
    return {Clauses(text), Paragraph::Kind::Heading, gap};
}
Paragraph Body(const std::string& text, Paragraph::Gap gap = Paragraph::Gap::None) {
    return {Clauses(text), Paragraph::Kind::Body, gap};
}

std::string Figures(const RuleOutcome& r, Language language) {
    const words::FigureWords& figures = words::FigureWordsIn(language);
    return Format(words::TeacherProseIn(language).figures, SizeName(r.width, r.height),
                  std::to_string(r.gcd), std::to_string(r.a), std::to_string(r.b),
                  CornerName(r.corner, figures),
                  BounceFigure(static_cast<std::size_t>(r.bounces), figures),
                  SquareCount(static_cast<std::size_t>(r.squares), figures));
}

// The sizes, joined, as one list; past eight, their number, shared out among
// the groups, as no pair works through more in a lesson.
std::string SizeList(const std::vector<TableOutcome>& tables, const words::TeacherProse& p,
                     Language language) {
    const char* separator = p.listSeparator;
    if (tables.size() > 8)
        return Format(p.sharedOut, TableCount(tables.size(), words::FigureWordsIn(language)));
    std::string list;
    for (const TableOutcome& t : tables)
        list += (list.empty() ? "" : separator) + SizeName(t.width, t.height);
    return list;
}

}  // namespace

std::vector<Page> ResultsPages(const std::vector<TableOutcome>& rows, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const auto perPage = static_cast<std::size_t>(pages::ResultRowsPerPage());
    std::vector<Page> out;
    for (std::size_t first = 0; first < rows.size(); first += perPage) {
        ResultsTable results{{w.width, w.height, std::string(w.gcd) + " g", w.lcm, w.widthOverGcd,
                              w.heightOverGcd, w.corner, w.bounces, w.squares},
                             {}};
        for (std::size_t i = first; i < rows.size() && i < first + perPage; ++i) {
            const TableOutcome& t = rows[i];
            results.rows.push_back({std::to_string(t.width), std::to_string(t.height),
                                    std::to_string(t.gcd), std::to_string(t.lcm),
                                    std::to_string(t.width / t.gcd),
                                    std::to_string(t.height / t.gcd),
                                    CornerName(t.corner, words::FigureWordsIn(language)),
                                    std::to_string(t.bounces.size()), std::to_string(t.squares)});
        }
        out.push_back({{w.results, w.resultsHint, ""}, {results}});
    }
    return out;
}

Page LessonPlanPage(const std::vector<TableOutcome>& tables, const TableOutcome& example,
                    Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    std::vector<TableOutcome> checked, beyond;
    for (const TableOutcome& t : tables)
        (OnTheProgram(t.width, t.height) ? checked : beyond).push_back(t);
    // Each step names what the pack gives it: its example, the tables drawn
    // and checked in the first lesson, those only the rule can answer.
    auto activity = [&](const words::PlanStep& step) {
        switch (step.fill) {
            case words::PlanFill::Example:
                return step.Activity(SizeName(example.width, example.height));
            case words::PlanFill::Drawn:
            case words::PlanFill::Checked:
                return step.Activity(SizeList(checked, p, language));
            case words::PlanFill::Beyond:
                return step.Activity(beyond.empty() ? std::string(p.noneBeyond)
                                                    : SizeList(beyond, p, language));
            default:
                return step.Activity("");
        }
    };
    Page page{{p.planTitle, "", ""}};
    page.blocks.emplace_back(Heading(p.unitGoalHeading));
    page.blocks.emplace_back(Body(p.unitGoal));
    const std::tuple<const char*, const char*, std::span<const words::PlanStep>> lessons[] = {
        {p.lesson1, p.aim1, p.lesson1Steps}, {p.lesson2, p.aim2, p.lesson2Steps}};
    for (const auto& [title, aim, steps] : lessons) {
        page.blocks.emplace_back(Heading(title, Paragraph::Gap::Large));
        page.blocks.emplace_back(
            Paragraph{Clauses(std::string(p.aimHeading) + ": " + aim), Paragraph::Kind::Aim});
        PlanTable table{{p.stageHead, p.minutesHead, p.activityHead, p.supportHead}, {}};
        const char* stage = "";
        for (const words::PlanStep& step : steps) {
            table.rows.push_back({std::string(step.stage) != stage ? step.stage.c_str() : "",
                                  Format(p.minutes, std::to_string(step.minutes)),
                                  ClausesIn(activity(step), language),
                                  ClausesIn(step.support, language)});
            stage = step.stage;
        }
        page.blocks.emplace_back(std::move(table));
    }
    return page;
}

Page PreparationPage(Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    GroupList groups;
    for (int group = 1; group <= kLargestSimulated; ++group) {
        std::string sizes;
        for (int height = 1; height <= kLargestSimulated; ++height)
            sizes += (height > 1 ? std::string(p.listSeparator) : "") + SizeName(group, height);
        groups.groups.emplace_back(Format(p.group, std::to_string(group)), sizes);
    }
    return {{p.preparationTitle, "", ""},
            {Heading(p.whereHeading), Body(p.where),
             Heading(p.groupsHeading, Paragraph::Gap::Small), groups}};
}

Page NotesPage(const QuestionTables& questions, Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    using Gap = Paragraph::Gap;
    Page page{{words::PackWordsIn(language).notes, "", ""},
              {Heading(p.patternHeading), Body(p.pattern), Heading(p.whyHeading, Gap::Large),
               Body(p.whyUnfold), Body(p.whyCorner), Heading(p.answersHeading, Gap::Large),
               Body(p.sameShapeAnswer)}};
    if (questions.sameShape)
        for (const auto& size : questions.shapes)
            page.blocks.emplace_back(Body(Figures(ByTheRule(size.first, size.second), language)));
    page.blocks.emplace_back(Body(p.recordAnswer, Gap::Small));
    page.blocks.emplace_back(Body(p.tooLargeAnswer, Gap::Small));
    for (const auto& size : questions.tooLarge)
        page.blocks.emplace_back(Body(Figures(ByTheRule(size.first, size.second), language)));
    return page;
}

Page ExtensionPage(Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    using Gap = Paragraph::Gap;
    const long across = static_cast<long>(kHalves[0] * 2), up = static_cast<long>(kHalves[1] * 2);
    const RuleOutcome halves = ByTheRule(across, up);
    char sides[32];
    std::snprintf(sides, sizeof sides, "%.1f × %.1f", kHalves[0], kHalves[1]);
    return {{words::PackWordsIn(language).extension, "", ""},
            {Heading(p.halvesHeading),
             Body(Format(p.halves, sides, SizeName(across, up),
                         CornerName(halves.corner, words::FigureWordsIn(language)),
                         std::to_string(halves.bounces), std::to_string(halves.squares))),
             Heading(p.noFractionHeading, Gap::Large), Body(p.noFraction),
             Heading(p.toTryHeading, Gap::Large), Body(p.toTry)}};
}

}  // namespace lesson::document
