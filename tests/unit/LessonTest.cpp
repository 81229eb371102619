// What the lesson says of each table: the model held against the real
// program on every table it can size; the
// figures against the pattern's formulas; the answer key's text forms.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "ProgramPath.h"
#include "lesson/model/AnswerKey.h"
#include "lesson/model/Rule.h"
#include "lesson/model/ShownText.h"
#include "lesson/model/TableOutcome.h"
#include "lesson/model/TablePath.h"
#include "lesson/model/TableSizes.h"

namespace {

using lesson::Corner;
using lesson::Language;
using lesson::Wall;

// Runs the simulated program and the model side by side on all 81 tables from 1x1 to 9x9. The
// figures in the later tests are described from ModelPath alone, so this comparison is what ties
// them to the program itself.
TEST(TablePath, TheModelStepsAsTheSimulationDoesOnEveryTable) {
    for (int width = 1; width <= 9; ++width)
        for (int height = 1; height <= 9; ++height) {
            const lesson::TablePath simulated = testing_support::ProgramPath(width, height);
            const lesson::TablePath modelled = lesson::ModelPath(width, height);
            // Two empty paths would compare equal, so a simulation that recorded nothing must stop
            // the test here.
            ASSERT_FALSE(simulated.positions.empty()) << width << "x" << height;
            EXPECT_EQ(modelled.positions, simulated.positions) << width << "x" << height;
            EXPECT_EQ(modelled.beeps, simulated.beeps) << width << "x" << height;
        }
}

// Held against the pattern, on tables from both sources.
TEST(TableOutcome, FiguresFollowTheGcdAndLcm) {
    for (int width = 1; width <= lesson::kLargestTable; ++width)
        for (int height = 1; height <= lesson::kLargestTable; ++height) {
            // Tables with a side of 9 or less are all checked. When both sides are larger, only
            // those whose sum divides by 3 remain: 10x11 (21) is checked, 10x10 (20) is skipped.
            if (width > 9 && height > 9 && (width + height) % 3) continue;  // a sample is enough
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            // a and b are the sides with their common factor removed, so a 6x4 table gives g = 2,
            // a = 3, b = 2, the same shape as 3x2. They share no factor, hence are never both
            // even.
            const int g = std::gcd(width, height), a = width / g, b = height / g;
            const lesson::TableOutcome t = lesson::Describe(lesson::ModelPath(width, height));
            EXPECT_EQ(t.gcd, g);
            EXPECT_EQ(t.lcm, std::lcm(width, height));
            // Ten steps to each square crossed, less one: 3x2 has lcm 6 and so 59 steps.
            EXPECT_EQ(t.steps, 10 * t.lcm - 1);
            // An even a forces an odd b, so one branch covers that case. The ball can end in three
            // corners only, not in the one it started from. For 3x2, a is odd and b even, which
            // gives the top left.
            EXPECT_EQ(t.corner,
                      a % 2 ? (b % 2 ? Corner::TopRight : Corner::TopLeft) : Corner::BottomRight);
            EXPECT_EQ(static_cast<int>(t.bounces.size()), a + b - 2);
            // The side walls share b - 1 bounces, the right wall being met first and taking the
            // odd one; top and bottom share a - 1 likewise. For 3x2 that is right 1, left 0, top
            // 1, bottom 1, together the a + b - 2 = 3 bounces above.
            EXPECT_EQ(t.right, b / 2);
            EXPECT_EQ(t.left, (b - 1) / 2);
            EXPECT_EQ(t.top, a / 2);
            EXPECT_EQ(t.bottom, (a - 1) / 2);
            // A bounce on the right wall counts as two beeps, hence the extra b / 2: 3x2 has 3
            // bounces and 4 beeps. Beeps at the final corner are not in this figure, so 1x1 gives
            // 0.
            EXPECT_EQ(t.beeps, a + b - 2 + b / 2);
            EXPECT_EQ(t.squares, t.lcm);
        }
}

// The rule that the teacher's notes print figures from, for tables of any size.
TEST(Rule, AgreesWithTheModelOnEveryTableUpTo20By20) {
    // No sampling here: each pair of sides up to kLargestTable is compared, figure by figure.
    for (int width = 1; width <= lesson::kLargestTable; ++width)
        for (int height = 1; height <= lesson::kLargestTable; ++height) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            const lesson::TableOutcome t = lesson::Describe(lesson::ModelPath(width, height));
            const lesson::RuleOutcome r = lesson::ByTheRule(width, height);
            EXPECT_EQ(r.corner, t.corner);
            EXPECT_EQ(r.bounces, static_cast<long>(t.bounces.size()));
            EXPECT_EQ(r.beeps, t.beeps);
            EXPECT_EQ(r.squares, t.squares);
            EXPECT_EQ(r.gcd, t.gcd);
            EXPECT_EQ(r.lcm, t.lcm);
        }
}

TEST(TableOutcome, BouncePointsInSquaresFromTheStartCorner) {
    struct Case {
        int width, height;
        std::vector<std::tuple<int, int, Wall>> bounces;
        std::pair<int, int> end;
    };
    // On 3x2 the ball leaves (0, 0) diagonally, meets the top at (2, 2), the right wall at (3, 1)
    // and the bottom at (2, 0), then ends at (0, 2). 12x8 is the same path with each coordinate
    // times 4. 1x1 runs straight into the far corner, without a bounce.
    const Case cases[] = {
        {3, 2, {{2, 2, Wall::Top}, {3, 1, Wall::Right}, {2, 0, Wall::Bottom}}, {0, 2}},
        {1, 1, {}, {1, 1}},
        {2, 1, {{1, 1, Wall::Top}}, {2, 0}},
        {12, 8, {{8, 8, Wall::Top}, {12, 4, Wall::Right}, {8, 0, Wall::Bottom}}, {0, 8}},
    };
    for (const Case& c : cases) {
        const lesson::TableOutcome t = lesson::Describe(lesson::ModelPath(c.width, c.height));
        // Must be an ASSERT, because the loop below indexes both lists by the same k.
        ASSERT_EQ(t.bounces.size(), c.bounces.size()) << c.width << "x" << c.height;
        for (std::size_t k = 0; k < c.bounces.size(); ++k) {
            EXPECT_EQ(t.bounces[k].at.x, std::get<0>(c.bounces[k]));
            EXPECT_EQ(t.bounces[k].at.y, std::get<1>(c.bounces[k]));
            EXPECT_EQ(t.bounces[k].wall, std::get<2>(c.bounces[k]));
        }
        // turns holds two points more than bounces, and its last is the corner where the ball
        // ends. Checking the size first also keeps back() off an empty list.
        ASSERT_EQ(t.turns.size(), c.bounces.size() + 2);
        EXPECT_EQ(t.turns.back().x, c.end.first);
        EXPECT_EQ(t.turns.back().y, c.end.second);
    }
}

TEST(AnswerKey, TextInTheTeachersTerms) {
    const lesson::TableOutcome t = lesson::Describe(lesson::ModelPath(3, 2));
    struct Case {
        Language language;
        const char* heading;
        const char* row;
        const char* bounce;
    };
    const Case cases[] = {
        {Language::Japanese,
         "| 横 | たて | 最大公約数 | 最小公倍数 | 着いた角 | はね返り回数 | 上 | 右 | 下 | 左 | "
         "通ったます目 |",
         "| 3 | 2 | 1 | 6 | 左上 | 3 | 1 | 1 | 1 | 0 | 6 |", "| 1 | (2, 2) | 上のかべ |"},
        {Language::English,
         "| width | height | gcd | lcm | corner reached | bounces | top | right | bottom | left | "
         "squares crossed |",
         "| 3 | 2 | 1 | 6 | top left | 3 | 1 | 1 | 1 | 0 | 6 |", "| 3 | (2, 0) | bottom wall |"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        lesson::WriteBouncePoints(out, t, c.language);
        const std::string text = out.str();
        // rfind with position 0 can match only at the very start, so the heading must open the
        // text; the row and the bounce may stand anywhere after it.
        EXPECT_EQ(text.rfind(c.heading, 0), 0u) << text;
        EXPECT_NE(text.find(c.row), std::string::npos) << text;
        EXPECT_NE(text.find(c.bounce), std::string::npos) << text;
    }
}

// 4x4 reduces to 1x1, so it has 1 + 1 - 2 = 0 bounces, and the list of bounce points needs a
// placeholder row in the chosen language.
TEST(AnswerKey, ATableWithoutBouncesSaysSo) {
    for (auto [language, none] :
         {std::pair{Language::Japanese, "なし"}, {Language::English, "none"}}) {
        std::ostringstream out;
        lesson::WriteBouncePoints(out, lesson::Describe(lesson::ModelPath(4, 4)), language);
        EXPECT_NE(out.str().find(std::string("| – | ") + none + " |"), std::string::npos)
            << out.str();
    }
}

TEST(AnswerKey, CsvKeepsAsciiHeadingsAndARowForEveryTable) {
    std::ostringstream out;
    lesson::WriteCsv(out, lesson::EveryTableOnTheProgram());
    std::istringstream lines(out.str());
    std::string line;
    // Takes the heading off the stream first, so that the loop below counts table rows only.
    std::getline(lines, line);
    EXPECT_EQ(line,
              "width,height,steps,corner,top,right,bottom,left,beeps,squares,gcd,lcm,bounces");
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        // Thirteen columns make twelve commas.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 12) << line;
        // The unsigned type matters: where plain char is signed, a byte above 0x7F would be
        // negative and pass the comparison.
        for (unsigned char c : line) EXPECT_LT(c, 0x80) << line;
    }
    EXPECT_EQ(rows, 81);
}

}  // namespace

TEST(ShownText, EscapesWhatCouldForgeOrHideANameAndKeepsTheRest) {
    const struct {
        const char* given;
        const char* shown;
    } kCases[] = {
        {"ワークシート 3x2.pdf", "ワークシート 3x2.pdf"},
        {"a\x1b"
         "[2Jb",
         "a\\x1B[2Jb"},
        {"\xc2\x9b", "\\xC2\\x9B"},  // C1 control
        {"\xff", "\\xFF"},           // no UTF-8
        {"fdp.\xe2\x80\xae"
         "exe",
         "fdp.\\u202Eexe"},  // right-to-left override
        {"a\xe2\x80\x8b"
         "b",
         "a\\u200Bb"},                                     // zero width space
        {"\xef\xbb\xbfpack.pdf", "\\uFEFFpack.pdf"},       // byte order mark
        {"one\xe2\x80\xa8two", "one\\u2028two"},           // line separator
        {"\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},  // an isolate
        {"\xe2\x80\x94", "\xe2\x80\x94"},                  // an em dash is text
    };
    for (const auto& c : kCases) EXPECT_EQ(lesson::ShownText(c.given), c.shown) << c.given;
}

// What a teacher types into the pack maker: sizes apart by spaces, commas or
// new lines, in the ways a tablet's keyboard writes them; or one sentence
// that says what is wrong, and no sizes.
TEST(TypedTables, ReadAsATeacherWritesThem) {
    using Sizes = std::vector<std::pair<int, int>>;
    // Spaces around the x belong to the size, so "3 x 5  20x20" is two tables, and 20 is still
    // allowed. Full-width digits, letters and separators read like the plain ones. A blank field
    // is no error, just no sizes.
    const std::pair<const char*, Sizes> good[] = {
        {"3x5 4x6 6x9", {{3, 5}, {4, 6}, {6, 9}}},
        {"3x5,4X6\n6×9", {{3, 5}, {4, 6}, {6, 9}}},
        {"３ｘ５、４×６　１２x８", {{3, 5}, {4, 6}, {12, 8}}},
        {"3 x 5  20x20", {{3, 5}, {20, 20}}},
        {"  ", {}},
    };
    for (const auto& [typed, sizes] : good) {
        const lesson::TypedTables read = lesson::ReadTypedTables(typed, lesson::Language::Japanese);
        EXPECT_EQ(read.error, "") << typed;
        EXPECT_EQ(read.sizes, sizes) << typed;
    }
    // 9 * 10 = 90 different tables, each within the limits, so only their number, over 81, can be
    // complained of.
    std::string many;
    for (int w = 1; w <= 9; ++w)
        for (int h = 1; h <= 10; ++h) many += std::to_string(w) + "x" + std::to_string(h) + " ";
    // A size that can be read but is out of range, even "-3x2", gets a different sentence from
    // text that is no size at all. Quotes stop after 20 characters, not bytes: 19 letters and one
    // three-byte あ are kept whole, and the second あ gives way to the ellipsis.
    const std::pair<std::string, const char*> bad[] = {
        {"3x5 21x2", "21x2 の台は作れません。横もたても 1 から 20 までです。"},
        {"3x0", "3x0 の台は作れません。横もたても 1 から 20 までです。"},
        {"3x5 3x5", "3 × 5 が 2 回書かれています。1 つの台は 1 回だけ書いてください。"},
        {"3x5 abc",
         "「abc」は台の大きさではありません。3x2 のように、横 x たて で書いてください。"},
        {"3x", "「3x」は台の大きさではありません。3x2 のように、横 x たて で書いてください。"},
        {"-3x2", "-3x2 の台は作れません。横もたても 1 から 20 までです。"},
        {many, "1 つのプリントに入る台は 81 こまでです。"},
        // A paste is quoted by its start alone, cut between characters.
        {std::string(100000, 'a'),
         "「aaaaaaaaaaaaaaaaaaaa…」は台の大きさではありません。3x2 のように、横 x たて で書いてください。"},
        {"3x5 " + std::string(19, 'a') + "\xE3\x81\x82\xE3\x81\x82",
         "「aaaaaaaaaaaaaaaaaaaあ…」は台の大きさではありません。3x2 のように、横 x たて で書いてください。"},
    };
    for (const auto& [typed, sentence] : bad) {
        const lesson::TypedTables read = lesson::ReadTypedTables(typed, lesson::Language::Japanese);
        EXPECT_EQ(read.error, sentence) << typed;
        // One bad entry discards the good ones too: "3x5 21x2" yields no sizes, not 3x5 alone.
        EXPECT_TRUE(read.sizes.empty()) << typed;
    }
    EXPECT_EQ(lesson::ReadTypedTables("3x5 3x5", lesson::Language::English).error,
              "3 × 5 is written twice: write each table once.");
}

// The command line's --size values, read together as one field is.
TEST(TypedTables, ValuesOfTheCommandLine) {
    const std::string_view given[] = {"3x5", "4 x 6", "6×9"};
    const lesson::TypedTables read = lesson::ReadTypedTables(given, true, lesson::Language::English);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.sizes, (std::vector<std::pair<int, int>>{{3, 5}, {4, 6}, {6, 9}}));
    // Unlike a blank typed field, a blank value among the arguments is an error, and it is quoted
    // as empty.
    const std::string_view empty[] = {"3x5", " "};
    EXPECT_EQ(lesson::ReadTypedTables(empty, true, lesson::Language::English).error,
              "\"\" is no table size: write width x height, as in 3x2.");
    // Duplicates are found across values and whatever the case of the x; one value may also hold
    // several sizes.
    const std::string_view twice[] = {"3x5", "4x6 3X5"};
    EXPECT_EQ(lesson::ReadTypedTables(twice, true, lesson::Language::English).error,
              "3 × 5 is written twice: write each table once.");
}
