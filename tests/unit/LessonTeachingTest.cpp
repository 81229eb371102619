// What a pack teaches, over a table of packs (the default, all 81 tables,
// and a class's own with 1 × 1, squares and sides above 9): the
// mathematics' words and columns, a worked example that bounces and is no
// exercise, a same-shape pair that is not square, no result box where the
// program cannot check, a table on page 1, the plan first with lessons of
// 45 minutes, and an answer path that stays apart from its end ring in grey.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ShellOutput.h"
#include "WrittenPack.h"
#include "lesson/document/Pages.h"
#include "lesson/model/FigureNames.h"
#include "lesson/model/LessonTables.h"
#include "lesson/model/Rule.h"
#include "lesson/model/TablePath.h"
#include "words/FigureWords.h"
#include "words/TeacherProse.h"

namespace {

using lesson::Language;
using lesson::Pack;
using lesson::TableOutcome;

using testing_support::Shell;

std::string PageText(const std::string& file, int page) {
    const std::string n = std::to_string(page);
    return Shell("pdftotext -raw -f " + n + " -l " + n + " '" + file + "' -");
}

int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

std::vector<TableOutcome> Tables(const std::vector<std::pair<int, int>>& sizes) {
    std::vector<TableOutcome> tables;
    for (auto [w, h] : sizes) tables.push_back(lesson::Describe(lesson::ModelPath(w, h)));
    return tables;
}

bool OnTheProgram(const TableOutcome& t) {
    return t.width <= 9 && t.height <= 9;
}

// One grey pixel's value (0 black, 255 white) of a page rendered at dpi.
struct Grey {
    int width = 0, height = 0;
    std::vector<unsigned char> data;
    int At(double x, double y) const {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        int darkest = 255;  // of the 3 × 3 around it: a line's core
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min<int>(darkest,
                                        data[static_cast<std::size_t>(py + dy) * width + px + dx]);
        return darkest;
    }
};
Grey Render(const std::string& file, int page, int dpi) {
    const std::string stem = file + "-grey-" + std::to_string(page);
    Shell("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
          std::to_string(page) + " -singlefile '" + file + "' '" + stem + "'");
    Grey g;
    std::ifstream in(stem + ".pgm", std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> g.width >> g.height >> maximum;
    in.get();
    g.data.resize(static_cast<std::size_t>(g.width) * g.height);
    in.read(reinterpret_cast<char*>(g.data.data()), static_cast<std::streamsize>(g.data.size()));
    return g;
}

TEST(LessonTeaching, EachPackTeachesTheMathematics) {
    std::vector<std::pair<int, int>> all;
    for (int w = 1; w <= 9; ++w)
        for (int h = 1; h <= 9; ++h) all.push_back({w, h});
    struct Case {
        const char* name;
        std::vector<TableOutcome> tables;
    };
    std::vector<std::pair<int, int>> upToFive;
    for (int w = 1; w <= 5; ++w)
        for (int h = 1; h <= 5; ++h) upToFive.push_back({w, h});
    const Case cases[] = {
        {"default", lesson::DefaultWorksheetTables()},
        {"all 81", Tables(all)},
        {"a class's own", Tables({{1, 1}, {4, 4}, {2, 9}, {12, 18}, {20, 13}, {17, 17}, {16, 10}})},
        {"every example candidate", Tables(upToFive)},
        {"a pair that needs a partner", Tables({{8, 6}, {5, 2}})},
    };
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = ::testing::TempDir();
        const std::string pupils = dir + "teach-pupils.pdf", teacher = dir + "teach-teacher.pdf";
        ASSERT_EQ(testing_support::WriteLessonPack(pupils, Pack::Pupils, c.tables, every,
                                                   Language::Japanese),
                  "");
        ASSERT_EQ(testing_support::WriteLessonPack(teacher, Pack::Teacher, c.tables, every,
                                                   Language::Japanese),
                  "");
        const std::string pupilText = Shell("pdftotext -raw '" + pupils + "' -");

        // The pack as it was built: the example, the exercises, the questions.
        const auto exercises = lesson::WithSameShapePair(c.tables);
        const TableOutcome example = lesson::WorkedExample(exercises);
        const auto places = lesson::pages::LayOutWorksheets(lesson::ProgramTablesFirst(exercises));
        int worksheetPages = 0;
        for (const auto& p : places) worksheetPages = std::max(worksheetPages, p.page + 1);

        // The mathematics by its names, in the record's heads and the questions.
        EXPECT_GE(Count(pupilText, "最大公約数"), 2);
        EXPECT_GE(Count(pupilText, "最小公倍数"), 2);
        EXPECT_NE(pupilText.find("通ったます目と、横とたての最小公倍数"), std::string::npos);

        // Every table asked for is an exercise; the partner added, where one
        // was, is one the program shows if its shape has one.
        auto in = [](const std::vector<TableOutcome>& set, long w, long h) {
            return std::any_of(set.begin(), set.end(), [&](const TableOutcome& t) {
                return t.width == w && t.height == h;
            });
        };
        for (const TableOutcome& t : c.tables) EXPECT_TRUE(in(exercises, t.width, t.height));
        if (exercises.size() > c.tables.size()) {
            const TableOutcome& partner = exercises.back();
            bool showable = false;
            for (const TableOutcome& t : c.tables)
                for (long k = 1; t.width != t.height && k * (t.width / t.gcd) <= 9 &&
                                 k * (t.height / t.gcd) <= 9;
                     ++k)
                    showable = showable || k * (t.width / t.gcd) != t.width;
            EXPECT_TRUE(!showable || OnTheProgram(partner))
                << "the partner " << partner.width << " × " << partner.height;
        }

        // The example bounces, and is none of the pack's own where the program
        // has another; then its answers stand above no empty boxes of its own.
        EXPECT_GE(example.bounces.size(), 2u);
        EXPECT_TRUE(OnTheProgram(example));
        bool another = false;
        for (const TableOutcome& t : every)
            another = another || (t.bounces.size() >= 2 && !in(exercises, t.width, t.height));
        EXPECT_EQ(in(exercises, example.width, example.height), !another);
        std::string worksheets;
        for (int page = 1; page <= worksheetPages; ++page) worksheets += PageText(pupils, page);
        if (another) {
            EXPECT_EQ(Count(worksheets, lesson::SizeName(example.width, example.height)),
                      3)  // over its picture, in the notation beside it, and in its sentence
                << worksheets.substr(0, 600);
        }

        // The same-shape pair: two tables, not squares.
        const lesson::QuestionTables q = lesson::ChooseQuestionTables(exercises);
        ASSERT_TRUE(q.sameShape);
        for (const auto& shape : q.shapes) EXPECT_NE(shape.first, shape.second);

        // A prediction for every table; a note where the program cannot check.
        int beyond = 0;
        for (const TableOutcome& t : exercises) beyond += !OnTheProgram(t);
        // (and once a page in the hint under its title)
        EXPECT_EQ(Count(worksheets, "予想"), static_cast<int>(exercises.size()) + worksheetPages);
        EXPECT_EQ(Count(worksheets, "調べられない"), beyond);
        // The tables the program cannot show come after those it can.
        const auto document =
            lesson::document::LessonPack(Pack::Pupils, c.tables, every, Language::Japanese);
        bool past = false;
        for (const auto& page : document.pages)
            for (const auto& block : page.blocks)
                if (const auto* f = std::get_if<lesson::document::TableFigure>(&block)) {
                    past = past || !OnTheProgram(f->table);
                    EXPECT_FALSE(past && OnTheProgram(f->table)) << f->name;
                }

        // Even and odd are words the pupils agree on before the question that needs them.
        const std::size_t agreed = pupilText.find("わり切れない");
        const std::size_t asked = pupilText.find("偶数 (ぐうすう) ですか");
        ASSERT_NE(asked, std::string::npos);
        EXPECT_LT(agreed, asked);

        // Each lesson's pages end with the box for its reflection.
        for (int period = 1; period <= 3; ++period) {
            const lesson::document::Page* last = nullptr;
            for (const auto& page : document.pages)
                if (page.period == period) last = &page;
            ASSERT_NE(last, nullptr) << "lesson " << period;
            EXPECT_TRUE(std::holds_alternative<lesson::document::Reflection>(last->blocks.back()))
                << "lesson " << period;
        }

        // Page 1 holds a table under the words.
        EXPECT_TRUE(
            std::any_of(places.begin(), places.end(), [](const auto& p) { return p.page == 0; }));

        // The plan comes first: the unit, then each lesson on a page of its own,
        // its minutes 45 in all, with its aim, its steps and their assessment;
        // then the three lessons' boards.
        std::string unit = PageText(teacher, 1);
        std::erase(unit, '\n');  // the table's cells wrap
        ASSERT_NE(unit.find("学習指導案"), std::string::npos);
        for (const char* part : {"単元名", "単元の目標", "評価規準", "指導計画", "知識・技能",
                                 "思考・判断・表現", "主体的に学習に取り組む態度"})
            EXPECT_NE(unit.find(part), std::string::npos) << part;
        for (int period = 1; period <= 3; ++period) {
            const std::string lesson = PageText(teacher, 1 + period);
            EXPECT_NE(lesson.find(std::to_string(period) + " 時間目"), std::string::npos);
            int minutes = 0;
            for (std::size_t at = lesson.find(" 分"); at != std::string::npos;
                 at = lesson.find(" 分", at + 1)) {
                std::size_t begin = at;
                while (begin > 0 && std::isdigit(static_cast<unsigned char>(lesson[begin - 1])))
                    --begin;
                if (begin != at) minutes += std::stoi(lesson.substr(begin, at - begin));
            }
            EXPECT_EQ(minutes, 45) << lesson;
            for (const char* part :
                 {"本時の目標", "展開", "主な発問", "評価", "☆", "◇", "導入", "まとめ"})
                EXPECT_NE(lesson.find(part), std::string::npos) << period << ": " << part;
        }
        const std::string boards = PageText(teacher, 5);
        EXPECT_NE(boards.find("板書計画"), std::string::npos);
        for (const char* title : {"1 時間目", "2 時間目", "3 時間目"})
            EXPECT_NE(boards.find(title), std::string::npos) << title;
        // In English too, each lesson's minutes are 45.
        const auto inEnglish =
            lesson::document::LessonPack(Pack::Teacher, c.tables, every, Language::English);
        for (int period = 1; period <= 3; ++period) {
            int minutes = 0;
            for (const auto& block : inEnglish.pages[static_cast<std::size_t>(period)].blocks)
                if (const auto* steps = std::get_if<lesson::document::PlanTable>(&block))
                    for (const auto& row : steps->rows)
                        minutes += std::stoi(row[0].substr(row[0].find_first_of("0123456789")));
            EXPECT_EQ(minutes, 45) << "English lesson " << period;
        }
    }
}

// A class that counts beeps as bounces counts wrong: the program beeps twice
// at the right wall and twice at the end. Every sentence of a pack that
// speaks of the sound and of bounces says so.
// The answer the plan expects for the family 3 × □ names the corners the rule
// gives its tables, and no other: 3 ÷ the greatest common divisor is always
// odd, so no 3 × □ reaches the bottom right.
TEST(LessonTeaching, TheFamilysExpectedAnswerIsTrue) {
    for (Language language : {Language::Japanese, Language::English}) {
        const words::TeacherProse& prose = words::TeacherProseIn(language);
        const words::FigureWords& figures = words::FigureWordsIn(language);
        std::string answer;
        for (const words::PlanStep& step : prose.period3Steps)
            if (std::string(step.question).find("3 × □") != std::string::npos)
                answer = std::string(step.question);
        ASSERT_FALSE(answer.empty());
        answer = answer.substr(answer.find('\n'));
        for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (lesson::Corner corner : {lesson::Corner::TopRight, lesson::Corner::TopLeft,
                                      lesson::Corner::BottomRight}) {
            bool reached = false;
            for (int height = 1; height <= 9; ++height)
                reached = reached || lesson::ByTheRule(lesson::kFamilyWidth, height).corner == corner;
            const std::string name = lesson::CornerName(corner, figures);
            EXPECT_EQ(answer.find(name) != std::string::npos, reached) << name << " in" << answer;
        }
    }
}

TEST(LessonTeaching, TheBeepsAreToldAsTheySound) {
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    const struct {
        Language language;
        const char *end, *sound, *bounce, *right;
    } languages[] = {{Language::Japanese, "。", "音", "はね返", "右"},
                     {Language::English, ". ", "beep", "bounce", "right"}};
    for (const auto& l : languages)
        for (Pack pack : {Pack::Pupils, Pack::Teacher}) {
            const std::string file = ::testing::TempDir() + "beeps.pdf";
            ASSERT_EQ(testing_support::WriteLessonPack(file, pack, lesson::DefaultWorksheetTables(),
                                                       every, l.language),
                      "");
            std::string text;
            for (char c : Shell("pdftotext -raw '" + file + "' -"))
                text +=
                    c == '\n' ? (l.language == Language::English ? " " : "") : std::string(1, c);
            int spoken = 0;
            for (std::size_t start = 0; start < text.size();) {
                std::size_t end = text.find(l.end, start);
                if (end == std::string::npos) end = text.size();
                const std::string sentence = text.substr(start, end - start);
                start = end + std::string(l.end).size();
                if (sentence.find(l.sound) == std::string::npos ||
                    sentence.find(l.bounce) == std::string::npos)
                    continue;
                ++spoken;
                EXPECT_NE(sentence.find(l.right), std::string::npos) << sentence;
            }
            EXPECT_GE(spoken, 1) << "the pack tells how the program sounds";
        }
}

// On the first answer page, in grey: the path mid grey, the ring that marks
// its corner near black, the start arrow black over the path, the grid dark
// enough for a copier.
TEST(LessonTeaching, ThePathTheRingAndTheArrowDifferInGrey) {
    const auto tables = Tables({{3, 2}, {6, 4}});
    const std::string dir = ::testing::TempDir();
    const std::string pupils = dir + "grey-p.pdf", teacher = dir + "grey-t.pdf";
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    ASSERT_EQ(
        testing_support::WriteLessonPack(pupils, Pack::Pupils, tables, every, Language::Japanese),
        "");
    ASSERT_EQ(
        testing_support::WriteLessonPack(teacher, Pack::Teacher, tables, every, Language::Japanese),
        "");
    constexpr int dpi = 200;
    int answers = 1;  // the first page of answers, after the plan and the pupils' pages
    while (PageText(teacher, answers).find("玉の通り道と") == std::string::npos) ++answers;
    const Grey page = Render(teacher, answers, dpi);
    ASSERT_GT(page.width, 0);
    const auto place = lesson::pages::LayOutWorksheets(
        tables, Language::Japanese,
        lesson::pages::Opening::Tables)[0];  // 3 × 2: to (2, 2), then top left
    const double scale = dpi / 72.0, cell = place.cell * scale;
    const double left = place.left * scale, bottom = (place.top + 2 * place.cell) * scale;
    // Halfway along the second stretch, (2, 2) to (3, 1): the path alone.
    const int path = page.At(left + 2.5 * cell, bottom - 1.5 * cell);
    // The ring around the top-left corner, on its outer side: the ring alone.
    const double r = place.cell * 0.3 * scale;
    const int ring = page.At(left - r / std::sqrt(2.0), bottom - 2 * cell - r / std::sqrt(2.0));
    // The arrow's shaft from the start corner, over the path's first stretch.
    const int arrow = page.At(left + 0.3 * cell, bottom - 0.3 * cell);
    EXPECT_LT(path, 150) << "the path is drawn";
    EXPECT_GE(path - ring, 40) << "path " << path << ", ring " << ring;
    EXPECT_GE(path - arrow, 40) << "path " << path << ", arrow " << arrow;
    // The grid, where no path runs (between the bottom row's first two
    // squares), dark enough that a copier keeps it.
    EXPECT_LE(page.At(left + cell, bottom - 0.5 * cell), 120) << "the grid";
}

}  // namespace
