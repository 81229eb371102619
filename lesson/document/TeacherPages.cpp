// The pages for the teacher alone: the lesson plan and its preparation, the
// results table, the notes on the rule and why it holds, and a page for going
// further. Every figure on them is computed, by the rule (held against the
// model in the tests) or from the tables' outcomes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <tuple>

#include "Pages.h"
#include "lesson/model/Rule.h"
#include "words/PackWords.h"
#include "words/TeacherProse.h"

namespace lesson::document {
namespace {

Paragraph Heading(const std::string& text, Paragraph::Gap gap = Paragraph::Gap::None) {
    return {text, Paragraph::Kind::Heading, gap};
}
Paragraph Body(const std::string& text, Paragraph::Gap gap = Paragraph::Gap::None) {
    return {text, Paragraph::Kind::Body, gap};
}

// The values are passed in the order the prose's pattern expects, so a change here must go
// together with the wording in each language.
std::string Figures(const RuleOutcome& r, Language language) {
    const words::FigureWords& figures = words::FigureWordsIn(language);
    return Format(words::TeacherProseIn(language).figures, SizeName(r.width, r.height),
                  std::to_string(r.gcd), std::to_string(r.a), std::to_string(r.b),
                  CornerName(r.corner, figures),
                  BounceFigure(static_cast<std::size_t>(r.bounces), figures),
                  SquareCount(static_cast<std::size_t>(r.squares), figures));
}

// The sizes, joined as one list.
template <class Sizes, class Size>
std::string Joined(const Sizes& sizes, const words::TeacherProse& p, Size size) {
    // The callback turns an element into its two sides, which lets one loop serve outcomes and
    // plain pairs alike. The separator goes in before each size but the first, and an empty list
    // gives empty text.
    std::string list;
    for (const auto& s : sizes) {
        const auto [width, height] = size(s);
        list += (list.empty() ? "" : std::string(p.listSeparator)) + SizeName(width, height);
    }
    return list;
}
std::string Joined(const std::vector<std::pair<long, long>>& sizes, const words::TeacherProse& p) {
    return Joined(sizes, p, [](const std::pair<long, long>& s) { return s; });
}

// The tables' sizes as one list; past eight, their number, shared out among
// the pairs, as no pair works through more in a lesson.
std::string SizeList(const std::vector<TableOutcome>& tables, const words::TeacherProse& p,
                     Language language) {
    if (tables.size() > 8)
        return Format(p.sharedOut, TableCount(tables.size(), words::FigureWordsIn(language)));
    return Joined(tables, p, [](const TableOutcome& t) {
        return std::pair<long, long>{t.width, t.height};
    });
}

}  // namespace

std::vector<Page> ResultsPages(const std::vector<TableOutcome>& rows, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const auto perPage = static_cast<std::size_t>(pages::ResultRowsPerPage());
    std::vector<Page> out;
    // No rows give no pages. The step is the page's row count, which must be above zero for the
    // loop to advance: 25 rows at 20 to a page give pages of 20 and 5.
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

namespace {

std::vector<std::string> Lines(const char* text) {
    std::vector<std::string> lines;
    const std::string all = text;
    // When no line break is left, find returns npos and min turns it into the text's length, so
    // the rest becomes the last line and start moves past the end. "a\nb" gives two lines, an
    // empty text gives one empty line, and a closing line break adds an empty line.
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Any period other than 1 or 2 gets the third lesson's steps. The span only views the prose, and
// both the minutes and the plan page use it, so their indexes match step for step.
std::span<const words::PlanStep> StepsOf(int period, const words::TeacherProse& p) {
    if (period == 1) return p.period1Steps;
    if (period == 2) return p.period2Steps;
    return p.period3Steps;
}

int Round(double minutes) {
    return static_cast<int>(std::lround(minutes));
}

// The fewest minutes the words give a kind of step; none where the lesson has none.
int Least(std::span<const words::PlanStep> steps, words::StepMinutes kind) {
    // The first step of the kind decides; a later one of the same kind is not looked at.
    for (const words::PlanStep& step : steps)
        if (step.from == kind) return step.minutes;
    return 0;
}

}  // namespace

Page UnitPlanPage(Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    using Gap = Paragraph::Gap;
    // The widths of each plan table add up to 180, here 42 and 138, and 30, 75 and 75 for the
    // schedule.
    PlanTable criteria{{p.aspectHead, p.criterionHead}, {42, 138}, {}};
    for (int i = 0; i < 3; ++i) criteria.rows.push_back({p.aspects[i], p.criteria[i]});
    PlanTable schedule{{p.periodHead, p.periodAimHead, p.periodWorkHead}, {30, 75, 75}, {}};
    for (int i = 0; i < 3; ++i)
        schedule.rows.push_back({p.periods[i].title, p.periods[i].aim, p.periodWork[i]});
    return {{p.planTitle, "", ""},
            {Heading(p.unitNameHeading), Body(p.unitName), Heading(p.unitGoalHeading, Gap::Large),
             Body(p.unitGoal), Heading(p.criteriaHeading, Gap::Large), criteria,
             Heading(p.scheduleHeading, Gap::Large), schedule}};
}

// The plan's minutes for a lesson, from the pack's tables: drawing a table
// takes longer the more squares it has; where the tables ask more than the
// lesson holds, the pairs share them out.
std::vector<int> PeriodMinutes(int period, const PlanTables& plan, Language language) {
    // Works in two passes: first the steps get their fixed or computed minutes, then what remains
    // of the lesson is handed out. The result has one entry for each step, in the order of
    // StepsOf, and an entry of 0 means the step is dropped from the plan.
    const words::TeacherProse& p = words::TeacherProseIn(language);
    using enum words::StepMinutes;
    const std::span<const words::PlanStep> steps = StepsOf(period, p);
    double drawing = 0, checking = 0;
    for (const TableOutcome& t : plan.tables) {
        // A table of 24 squares counts as 1 + 24 / 12 = 3 minutes of drawing. Checking adds one
        // minute for each table the program can show, and nothing for the others.
        drawing += 1 + t.squares / 12.0;
        if (OnTheProgram(t.width, t.height)) checking += 1;
    }
    // Drawing and checking together are cut into parts of at most 25 minutes: 30 and 10 make 40,
    // so two shares, and each pair draws for 15 and checks for 5. The lower bound of 1 also keeps
    // the divisions below from dividing by zero when there are no tables.
    const double shares = std::max(1.0, std::ceil((drawing + checking) / 25));
    const double rows = static_cast<double>(plan.tables.size());
    int fixed = 0;
    for (const words::PlanStep& step : steps)
        if (step.from == Fixed) fixed += step.minutes;
    const int room = kLessonMinutes - fixed;  // for the steps the pack decides
    auto within = [](int m, int lowest, int highest) {
        // The upper limit is raised to the lowest where it falls below it, as std::clamp needs its
        // bounds in order. The least minutes of a step therefore win over a lesson that is too
        // full.
        return std::clamp(m, lowest, std::max(lowest, highest));
    };
    // Drawing is settled first and leaves checking its least minutes; checking then gets at most
    // what drawing has left. With a room of 30 and least times of 10 and 5, a share of 28 is cut
    // to 25 for drawing, and 5 remain.
    const int draw =
        within(Round(drawing / shares), Least(steps, Drawing), room - Least(steps, Checking));
    const int check = within(Round(checking / shares), Least(steps, Checking), room - draw);
    // Three quarters of a minute for each row: 8 rows give 6 minutes, and from 16 on it stays at
    // 12 unless the step's own least is higher. Sorting works the same way with half a minute,
    // reaching 6 at 12 rows.
    const int record = within(Round(std::min(rows, 16.0) * 0.75), Least(steps, RecordColumns), 12);
    const int sorting = within(Round(std::min(rows, 12.0) * 0.5), Least(steps, Sorting), 6);
    // The time for the class map hangs on the size of the first group, not on the pack's tables:
    // 10 tables give 7 + 2 = 9 minutes.
    const int map = std::max(Least(steps, ClassMap),
                             Round(static_cast<double>(GroupTables()[0].size()) * 0.7) + 2);
    std::vector<int> minutes;
    int given = 0;
    for (const words::PlanStep& step : steps) {
        int m = step.minutes;
        switch (step.from) {
            case Drawing:
                m = draw;
                break;
            case Checking:
                m = check;
                break;
            case RecordColumns:
                m = record;
                break;
            case ClassMap:
                m = map;
                break;
            case Sorting:
                m = sorting;
                break;
            default:
                break;
        }
        // These two live on what is left over, so they must count as 0 in the sum; their own
        // minutes would otherwise be taken off the remainder they are about to receive.
        if (step.from == OwnTables || step.from == Rest) m = 0;
        minutes.push_back(m);
        given += m;
    }
    // What is left goes to the pupils' own tables, or to the talk; a few
    // minutes of their own tables are not worth a step and go to checking.
    const int left = kLessonMinutes - given;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].from == Rest) minutes[i] = left;
        // The step's own minutes are the threshold. If it asks for 5 and 4 are left, it stays at 0
        // and checking gains the 4; with 6 left it gets all 6 and checking is unchanged.
        if (steps[i].from == OwnTables && left >= steps[i].minutes) minutes[i] = left;
        if (steps[i].from == Checking && left < Least(steps, OwnTables)) minutes[i] += left;
    }
    return minutes;
}

Page PeriodPlanPage(int period, const PlanTables& plan, Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    const words::FigureWords& figures = words::FigureWordsIn(language);
    // The period counts from 1, the prose's list from 0.
    const words::PeriodPlan& lesson = p.periods[period - 1];
    std::vector<TableOutcome> checked;
    // Only tables the program can show are named in the checking step, the same test by which
    // PeriodMinutes counts its minutes.
    for (const TableOutcome& t : plan.tables)
        if (OnTheProgram(t.width, t.height)) checked.push_back(t);
    const QuestionTables& q = plan.questions;
    auto sizes = [&](const std::vector<std::pair<long, long>>& list) { return Joined(list, p); };
    // Each step names what the pack gives it.
    auto activity = [&](const words::PlanStep& step) {
        switch (step.fill) {
            case words::PlanFill::Example:
                return step.Activity(SizeName(plan.example.width, plan.example.height));
            case words::PlanFill::Drawn:
            case words::PlanFill::Record:
                return step.Activity(SizeList(plan.tables, p, language));
            case words::PlanFill::Checked:
                return step.Activity(SizeList(checked, p, language));
            case words::PlanFill::SameShape:
                // Without a pair of the same shape the step falls back on the table to predict, so
                // the activity still names a size.
                return step.Activity(q.sameShape ? sizes({q.shapes[0], q.shapes[1]})
                                                 : sizes({q.predicted}));
            case words::PlanFill::Predicted:
                return step.Activity(sizes({q.predicted}));
            case words::PlanFill::Share:
                // The count comes from the first group, the same one from which PeriodMinutes
                // reckons the time for the map.
                return step.Activity(TableCount(GroupTables()[0].size(), figures));
            case words::PlanFill::Beyond:
                return step.Activity(q.tooLarge.empty() ? std::string(p.noneBeyond)
                                                        : sizes(q.tooLarge));
            default:
                return step.Activity("");
        }
    };
    PlanTable steps{{p.stageHead, p.activityHead, p.questionHead, p.supportHead, p.assessmentHead},
                    {17, 38, 47, 40, 38},
                    {}};
    const std::vector<int> minutes = PeriodMinutes(period, plan, language);
    const std::span<const words::PlanStep> planned = StepsOf(period, p);
    const char* stage = "";
    for (std::size_t i = 0; i < planned.size(); ++i) {
        const words::PlanStep& step = planned[i];
        // A step without minutes is left out before stage is updated, so if it was the first of
        // its stage, the next step shown still carries the stage's name.
        if (minutes[i] == 0) continue;
        // Neighbouring steps of one stage name it once: the first row has the stage, a line break
        // and the minutes, the following rows the minutes alone. The comparison goes through
        // std::string so that the wording counts and not the pointer.
        const std::string head = std::string(step.stage) != stage ? step.stage.c_str() : "";
        steps.rows.push_back(
            {head + (head.empty() ? "" : "\n") + Format(p.minutes, std::to_string(minutes[i])),
             activity(step), step.question, step.support, step.assessment});
        stage = step.stage;
    }
    return {{lesson.title, "", ""},
            {Paragraph{std::string(p.aimHeading) + ": " + lesson.aim.c_str(), Paragraph::Kind::Aim},
             Heading(p.developmentHeading, Paragraph::Gap::Small), steps}};
}

Page BoardPlansPage(Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    Page page{{p.boardHeading, "", ""}};
    for (const words::PeriodPlan& lesson : p.periods) {
        BoardPlan board{lesson.title, {}};
        // The prose keeps a column as one text with line breaks, which Lines turns into the
        // separate lines of the board.
        for (const words::BoardColumn& column : lesson.board)
            board.columns.emplace_back(column.heading, Lines(column.lines));
        page.blocks.emplace_back(std::move(board));
    }
    return page;
}

Page PreparationPage(Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    GroupList groups;
    int number = 1;
    // Groups are numbered from 1 in the order of GroupTables. The order matters beyond this page,
    // as the lesson plan takes its count and its time from the first.
    for (const auto& tables : GroupTables())
        groups.groups.emplace_back(
            Format(p.group, std::to_string(number++)),
            Joined(tables, p, [](const std::pair<int, int>& s) { return s; }));
    return {{p.preparationTitle, "", ""},
            {Heading(p.whereHeading), Body(p.where),
             Heading(p.groupsHeading, Paragraph::Gap::Small), groups}};
}

std::vector<Page> BoardMapPages(Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    const words::PackWords& w = words::PackWordsIn(language);
    std::vector<Page> out;
    // Two halves side by side make one map, at a size the class reads from its seats.
    for (auto [first, last] : {std::pair{1, 5}, std::pair{6, kLargestSimulated}}) {
        // Both halves are given the full map's size and differ only in the columns they show, 1 to
        // 5 and 6 to the largest. The last value is 22 where the pupils' map has 13, and no
        // outcomes are passed, as the class fills this one in.
        CornerMap map{kLargestSimulated, first, last, 22};
        map.acrossAxis = std::string(w.width) + " →";
        map.upAxis = std::string(w.height) + " ↑";
        map.alt = p.boardMapHint.c_str();
        out.push_back({{p.boardMapTitle, p.boardMapHint, ""}, {map}});
    }
    return out;
}

Page NotesPage(const QuestionTables& questions, Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    const words::FigureWords& figures = words::FigureWordsIn(language);
    using Gap = Paragraph::Gap;
    // The figures come from the rule and not from a simulated path, so sizes too large for the
    // program get theirs in the same way.
    auto figuresOf = [&](std::pair<long, long> size) {
        return Body(Figures(ByTheRule(size.first, size.second), language));
    };
    Page page{{words::PackWordsIn(language).notes, "", ""},
              {Heading(p.patternHeading), Body(p.pattern), Heading(p.whyHeading, Gap::Large),
               Body(p.whyUnfold), Body(p.whyCorner), Heading(p.answersHeading, Gap::Large),
               Body(p.sameShapeAnswer)}};
    // The same condition as on the pupils' page: the two shapes are read only when there is such a
    // pair.
    if (questions.sameShape)
        for (const auto& size : questions.shapes) page.blocks.emplace_back(figuresOf(size));
    page.blocks.emplace_back(Body(p.recordAnswer, Gap::Small));
    page.blocks.emplace_back(figuresOf(questions.predicted));
    // The family, corner by corner, then its next two by the rule.
    std::string family = std::string(p.familyHeading) + ": ";
    // Each height is followed by its corner, with the separator before each entry but the first,
    // so the whole family reads as one paragraph.
    for (int height = 1; height <= kLargestSimulated; ++height)
        family += (height > 1 ? std::string(p.listSeparator) : "") +
                  SizeName(kFamilyWidth, height) + " " +
                  CornerName(ByTheRule(kFamilyWidth, height).corner, figures);
    page.blocks.emplace_back(Body(family, Gap::Small));
    // The very sizes the family page asks the pupils to go on with.
    for (int next : kFamilyNext) page.blocks.emplace_back(figuresOf({kFamilyWidth, next}));
    page.blocks.emplace_back(Body(p.evenOddAnswer, Gap::Small));
    page.blocks.emplace_back(Body(p.bouncesAnswer, Gap::Small));
    page.blocks.emplace_back(Body(p.tooLargeAnswer, Gap::Small));
    for (const auto& size : questions.tooLarge) page.blocks.emplace_back(figuresOf(size));
    return page;
}

Page ExtensionPage(Language language) {
    const words::TeacherProse& p = words::TeacherProseIn(language);
    using Gap = Paragraph::Gap;
    // The rule takes whole sides, so both are doubled: 2.5 × 1.5 becomes 5 × 3, which has the same
    // proportions and so the same corner and bounces. The cast drops any fraction, so the sides
    // have to be multiples of a half.
    const long across = static_cast<long>(kHalves[0] * 2), up = static_cast<long>(kHalves[1] * 2);
    const RuleOutcome halves = ByTheRule(across, up);
    char sides[32];
    // One decimal is enough for halves, and the size passed along keeps the text within the
    // buffer.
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
