// The lesson pack as a printer sees it: the PDF read back with poppler's
// pdfinfo, pdftotext and pdftoppm. Its pages, its words, and on the rendered
// answer page of 3 × 2 the path through exactly the squares it must cross.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "lesson/Drawing.h"
#include "lesson/LessonPack.h"

namespace {

using lesson::TableOutcome;

// Returns what the command writes to standard output, read until the pipe closes. A pipe that
// cannot be opened gives an empty string and the exit status is dropped, so a failed tool shows up
// only in the checks made on its output.
std::string Shell(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

std::vector<TableOutcome> Tables(std::initializer_list<std::pair<int, int>> sizes) {
    std::vector<TableOutcome> tables;
    for (auto [w, h] : sizes) tables.push_back(lesson::Describe(lesson::PathOf(w, h)));
    return tables;
}

// The outcomes in every are computed once for the suite and shared by its tests, which must only
// read them. Write passes them to each pack beside the tables chosen for it, and gives back the
// path for the poppler tools to read.
class LessonPack : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { every = new std::vector(lesson::AllSimulatedTables()); }
    static void TearDownTestSuite() { delete every; }
    std::string Write(const std::vector<TableOutcome>& tables, lesson::Language language,
                      const std::string& name) {
        const std::string file = ::testing::TempDir() + name;
        // An empty string is success. The check does not stop the test, so after a failure the
        // path is still returned and the later checks fail too.
        EXPECT_EQ(lesson::WriteLessonPack(file, tables, *every, language), "");
        return file;
    }
    static int Pages(const std::string& file) {
        const std::string info = Shell("pdfinfo '" + file + "'");
        // The label is 6 characters long and atoi skips the blanks after it. Without the label the
        // result is -1, which no page count can equal.
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    }
    static std::vector<TableOutcome>* every;
};
std::vector<TableOutcome>* LessonPack::every = nullptr;

// With n worksheet pages the pack has 2n + 2: one page gives 4, two give 6.
TEST_F(LessonPack, PagesForTheTablesGiven) {
    // Worksheets, as many answer pages, the pattern map and the results table.
    EXPECT_EQ(Pages(Write(lesson::DefaultWorksheetTables(), lesson::Language::Japanese, "a.pdf")),
              4)
        << "the six tables a class starts with fit one worksheet page";
    EXPECT_EQ(
        Pages(Write(Tables({{3, 2}, {12, 8}, {20, 20}}), lesson::Language::Japanese, "b.pdf")), 6)
        << "20 x 20 needs a page of its own";
}

TEST_F(LessonPack, SquaresLargeEnoughToDrawInAndTablesWithinThePage) {
    std::vector<TableOutcome> tables;
    // Seven tables, from 1 × 20 through 10 × 11 to 19 × 2, so tall, nearly square and wide shapes
    // are laid out together.
    for (int side = 1; side <= 20; side += 3)
        tables.push_back(lesson::Describe(lesson::PathOf(side, 21 - side)));
    const auto places = lesson::LayOutWorksheets(tables);
    constexpr double mm = lesson::kPointsPerMillimetre;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto& p = places[i];
        // The small allowance lets a cell of exactly 8 mm pass in spite of floating-point
        // rounding.
        EXPECT_GE(p.cell, 8 * mm - 1e-9);
        EXPECT_GE(p.left, 10 * mm);
        EXPECT_GE(p.top, 10 * mm);
        EXPECT_LE(p.left + tables[i].width * p.cell, lesson::kPageWidth - 10 * mm);
        // The 40 mm are the 10 mm margin and the 30 mm under a table that the overlap test below
        // also keeps free.
        EXPECT_LE(p.top + tables[i].height * p.cell, lesson::kPageHeight - 40 * mm)
            << "room for the prediction boxes under the table";
        for (std::size_t j = 0; j < i; ++j) {
            const auto& q = places[j];
            if (q.page != p.page) continue;
            // Tables on one page must follow in reading order: a later one starts to the right of
            // an earlier one, or below it and its 30 mm. One placed to the left and above would
            // fail even without touching.
            const bool apart = p.left >= q.left + tables[j].width * q.cell ||
                               p.top >= q.top + tables[j].height * q.cell + 30 * mm;
            EXPECT_TRUE(apart) << "tables " << i << " and " << j << " overlap";
        }
    }
}

TEST_F(LessonPack, TheWordsAndCountsAreInTheFile) {
    const std::string file =
        Write(Tables({{3, 2}, {5, 3}, {12, 8}}), lesson::Language::Japanese, "c.pdf");
    const std::string text = Shell("pdftotext -raw '" + file + "' -");
    for (const char* heading : {"ワークシート", "答え", "きまりを見つけよう", "結果の表", "名前",
                                "横", "縦", "最大公約数", "最小公倍数", "到着する角",
                                "跳ね返り回数", "通ったます目", "右上", "左上", "右下"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    // The answer page's boxes, table by table: each label, then its value.
    const std::string answers = Shell("pdftotext -raw -f 2 -l 2 '" + file + "' -");
    struct Counts {
        const char *table, *corner, *bounces, *squares;
    };
    // The values follow from the divisor and multiple of the sides. For 12 × 8 the greatest common
    // divisor is 4 and the least common multiple 24: 24 squares crossed, 12/4 + 8/4 − 2 = 3
    // bounces. The ball crosses the width 24/12 = 2 times and the height 24/8 = 3 times; even ends
    // at the left, odd at the top.
    for (const Counts& c : {Counts{"3 × 2", "左上", "3", "6"}, Counts{"5 × 3", "右上", "6", "15"},
                            Counts{"12 × 8", "左上", "3", "24"}}) {
        // A table name that is not found gives npos, which min turns into the text's length;
        // substr then yields an empty string instead of throwing, and the checks below report it.
        std::istringstream words(answers.substr(std::min(answers.find(c.table), answers.size())));
        std::vector<std::string> seen;
        for (std::string word; words >> word && seen.size() < 40;) seen.push_back(word);
        // Takes the word after the label's first occurrence, so the table's own boxes must come
        // before the next table's in the extracted text. A label that is absent or last gives a
        // marker that matches no expected value.
        auto after = [&](const char* label) {
            auto it = std::find(seen.begin(), seen.end(), label);
            return it != seen.end() && it + 1 != seen.end() ? *(it + 1) : std::string("(none)");
        };
        EXPECT_EQ(after("到着する角"), c.corner) << c.table << "\n" << answers;
        EXPECT_EQ(after("跳ね返り回数"), c.bounces) << c.table;
        EXPECT_EQ(after("通ったます目"), c.squares) << c.table;
    }
    const std::string english = Shell(
        "pdftotext -raw '" + Write(Tables({{3, 2}}), lesson::Language::English, "d.pdf") + "' -");
    for (const char* heading : {"Worksheet", "Answers", "Find the pattern",
                                "greatest common divisor", "top left", "squares crossed"})
        EXPECT_NE(english.find(heading), std::string::npos) << heading;
}

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Antialiased edges count as red once they are strong enough. The coordinates are not checked,
    // so callers must stay inside the image.
    bool Red(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return p[0] > 170 && p[1] < 110 && p[2] < 110;
    }
};
Image ReadPpm(const std::string& file) {
    Image image;
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> image.width >> image.height >> maximum;
    // Exactly one whitespace byte separates the header from the binary pixels; skipping more could
    // swallow pixel data. If the file cannot be opened, the width stays 0, which the caller tests.
    in.get();
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()),
            static_cast<std::streamsize>(image.rgb.size()));
    return image;
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    // Projects the point on the line and clamps to the segment, so beyond an end the distance is
    // to that end: from (5, 4) to (0, 0)–(2, 0), t = 10/4 becomes 1 and the result is 5. The two
    // ends must differ, or this divides by zero.
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// 3 × 2 in squares: corner to (2, 2), (3, 1), (2, 0) and the top-left corner.
TEST_F(LessonPack, TheAnswerPathCrossesItsSquaresAndNothingElse) {
    const auto tables = Tables({{3, 2}});
    const std::string file = Write(tables, lesson::Language::Japanese, "e.pdf");
    constexpr int dpi = 144;
    const std::string stem = ::testing::TempDir() + "answer-3x2";
    // With -singlefile the image is named after the stem without a page number. Page 2 holds the
    // answers because a single table fills one worksheet page.
    Shell("pdftoppm -r " + std::to_string(dpi) + " -f 2 -l 2 -singlefile '" + file + "' '" + stem +
          "'");
    const Image page = ReadPpm(stem + ".ppm");
    // This has to stop the test: Red would otherwise index an empty buffer.
    ASSERT_GT(page.width, 0) << "pdftoppm rendered nothing";
    const auto place = lesson::LayOutWorksheets(tables)[0];
    // PDF units are 1/72 inch, so 144 dpi gives 2 pixels a point. The path counts squares up from
    // the bottom-left corner while image rows run down, hence bottom and the subtraction in y.
    const double scale = dpi / 72.0, cell = place.cell * scale;
    const double left = place.left * scale, bottom = (place.top + 2 * place.cell) * scale;
    const double path[][2] = {{0, 0}, {2, 2}, {3, 1}, {2, 0}, {0, 2}};
    auto x = [&](double squares) { return left + squares * cell; };
    auto y = [&](double squares) { return bottom - squares * cell; };
    // Along the path, red all the way to the ring that marks the corner it reaches.
    for (int k = 0; k + 1 < 5; ++k)
        for (double t = 0.05; t < 1; t += 0.05) {
            const double sx = path[k][0] + t * (path[k + 1][0] - path[k][0]);
            const double sy = path[k][1] + t * (path[k + 1][1] - path[k][1]);
            // On the last segment the distance left is 2.83 × (1 − t) squares, so samples up to
            // 0.85 are checked and those from 0.9 are skipped.
            if (std::hypot(sx - path[4][0], sy - path[4][1]) < 0.35) continue;
            EXPECT_TRUE(page.Red(static_cast<int>(x(sx)), static_cast<int>(y(sy))))
                << "segment " << k << " at " << t;
        }
    // Every red pixel of the page lies on the path or its bounce marks.
    int stray = 0;
    for (int py = 0; py < page.height; ++py)
        for (int px = 0; px < page.width; ++px) {
            if (!page.Red(px, py)) continue;
            double nearest = 1e9;
            for (int k = 0; k + 1 < 5; ++k)
                nearest =
                    std::min(nearest, DistanceToSegment(px, py, x(path[k][0]), y(path[k][1]),
                                                        x(path[k + 1][0]), y(path[k + 1][1])));
            // Adds 1 for a red pixel more than 0.15 of a square from all four segments; the margin
            // leaves room for the line's width and the bounce marks.
            stray += nearest > 0.15 * cell;
        }
    EXPECT_EQ(stray, 0) << "red pixels away from the path";
    // The squares' other diagonals stay clear where the path does not run.
    for (auto [cx, cy] : {std::pair{0, 0}, {1, 1}, {2, 0}}) {
        // The path crosses these three squares along the "/" diagonal, so a point toward the lower
        // right corner lies well off it, about 0.42 of a square away.
        const double mx = x(cx + 0.8), my = y(cy + 0.2);  // near the "\" diagonal's end
        EXPECT_FALSE(page.Red(static_cast<int>(mx), static_cast<int>(my))) << cx << ", " << cy;
    }
}

TEST(AnswerPictures, OneSvgATable) {
    const std::string folder = ::testing::TempDir() + "svg";
    // Emptying the folder first keeps pictures of an earlier run from satisfying the checks.
    Shell("rm -rf '" + folder + "' && mkdir -p '" + folder + "'");
    ASSERT_EQ(lesson::WriteAnswerPictures(folder, Tables({{3, 2}, {12, 8}})), "");
    for (const char* name : {"tamatsuki-3x2.svg", "tamatsuki-12x8.svg"}) {
        std::ifstream in(folder + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("<svg"), std::string::npos) << name;
    }
    EXPECT_NE(lesson::WriteAnswerPictures(folder + "/none/such", Tables({{3, 2}})), "")
        << "a folder that is not there is an error";
}

}  // namespace
