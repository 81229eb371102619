// The lesson packs as a printer and a class see them: the PDFs read back with
// poppler's pdfinfo, pdftotext and pdftoppm. Their pages and numbers, what the
// pupils' pack must not give away, the teacher's band, the margins, the map
// in grey, the words a fifth-grade class reads, the figures of the notes,
// and on the rendered answer page of 3 × 2 the path through exactly the
// squares it must cross.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "ShellOutput.h"
#include "WrittenPack.h"
#include "lesson/document/Pages.h"
#include "text/Script.h"
#include "words/PackWords.h"

namespace {

using lesson::Language;
using lesson::Pack;
using lesson::TableOutcome;

using testing_support::Shell;

// Pages are counted from zero, so the count is the highest page plus one. The highest has to be
// searched for, because a small table may be placed back on an earlier page and the last place in
// the list need not lie on the last page. No tables give 0.
int WorksheetPages(const std::vector<TableOutcome>& tables) {
    int pages = 0;
    for (const auto& place : lesson::pages::LayOutWorksheets(tables))
        pages = std::max(pages, place.page + 1);
    return pages;
}

// Each size goes through the model, so the tests take corner, bounces and squares from a stepped
// path and not from the rule. The order of the sizes is kept, and tests that index the layout's
// places rely on it.
std::vector<TableOutcome> Tables(std::initializer_list<std::pair<int, int>> sizes) {
    std::vector<TableOutcome> tables;
    for (auto [w, h] : sizes) tables.push_back(lesson::Describe(lesson::ModelPath(w, h)));
    return tables;
}

// Pixels lie row by row from the top left without padding, one byte a pixel in grey and three in
// colour. Width and height stay 0 when nothing could be read, which is what the tests assert
// against before they look at a pixel.
struct Image {
    int width = 0, height = 0, channels = 3;
    std::vector<unsigned char> data;
    const unsigned char* At(int x, int y) const {
        // The row is widened before it is multiplied, so the offset is not computed in int. In a
        // colour image 100 wide, the pixel (2, 1) starts at byte (1 × 100 + 2) × 3 = 306.
        return &data[(static_cast<std::size_t>(y) * width + x) * channels];
    }
    // Needs a colour image, as it reads three channels; in a grey one the second and third byte
    // would belong to the neighbouring pixels. The limits leave room for the paler or darker red
    // that smoothing makes at a line's edge.
    bool Red(int x, int y) const {
        const unsigned char* p = At(x, y);
        return p[0] > 170 && p[1] < 110 && p[2] < 110;
    }
};
// A PPM (colour) or PGM (grey) file as pdftoppm writes it.
Image ReadImage(const std::string& file) {
    // A file that cannot be opened leaves the sizes at 0 and the data empty, so the failure shows
    // in the caller's check of the width and not here.
    Image image;
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> image.width >> image.height >> maximum;
    // Exactly one whitespace byte separates the maximum from the pixels. Skipping whitespace with
    // >> instead could swallow first pixels whose values happen to be those of spaces or line
    // ends.
    in.get();
    image.channels = magic == "P5" ? 1 : 3;
    image.data.resize(static_cast<std::size_t>(image.width) * image.height * image.channels);
    in.read(reinterpret_cast<char*>(image.data.data()),
            static_cast<std::streamsize>(image.data.size()));
    return image;
}

// The tests write a pack to a real PDF with Write, then look at it from outside only: Pages for
// the count, PageText for the words, Render for the ink. Each step runs a poppler tool through
// Shell on the file's path.
class LessonPack : public ::testing::Test {
  protected:
    // Stepping through the program's tables is done once for the suite. Write hands the list to
    // each pack beside the class's own tables, so it must exist before the first test runs.
    static void SetUpTestSuite() { every = new std::vector(lesson::EveryTableOnTheProgram()); }
    static void TearDownTestSuite() { delete every; }
    // The path comes back even when writing failed: the expectation marks the test as failed and
    // lets it go on, since a fatal assertion cannot stand in a function that returns a value. Each
    // test passes names no other test uses, because tests running at the same time share the
    // temporary folder.
    std::string Write(Pack pack, const std::vector<TableOutcome>& tables, Language language,
                      const std::string& name) {
        const std::string file = ::testing::TempDir() + name;
        EXPECT_EQ(testing_support::WriteLessonPack(file, pack, tables, *every, language), "");
        return file;
    }
    // Gives -1 when pdfinfo printed no page count, so that a loop from page 1 up to the result
    // does not run at all. The number is read from just after the six characters of the label;
    // atoi skips the spaces between.
    static int Pages(const std::string& file) {
        const std::string info = Shell("pdfinfo '" + file + "'");
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    }
    // The raw order keeps text in the order it was drawn, not in a rebuilt layout. The tests that
    // look for a whole table row, or for the value right after its label, depend on this.
    static std::string PageText(const std::string& file, int page) {
        const std::string n = std::to_string(page);
        return Shell("pdftotext -raw -f " + n + " -l " + n + " '" + file + "' -");
    }
    // The first page whose text holds the words, or 0.
    static int FirstPageWith(const std::string& file, const std::string& words) {
        // Pages count from 1, so 0 can mean that no page was found; callers assert that the result
        // is above 0 before they use it.
        for (int page = 1; page <= Pages(file); ++page)
            if (PageText(file, page).find(words) != std::string::npos) return page;
        return 0;
    }
    // The page rendered at the resolution, in grey or in colour.
    static Image Render(const std::string& file, int page, int dpi, bool grey) {
        // Named after the file: the tests run side by side, each in a process of its own.
        const std::string stem = file + "-page-" + std::to_string(page) + (grey ? "-grey" : "");
        const std::string n = std::to_string(page);
        // With -singlefile the tool adds no page number to the output name, so the name can be
        // foretold without knowing how many digits it would pad to. The extension follows the
        // colour mode: .pgm for grey, .ppm for colour.
        Shell("pdftoppm -r " + std::to_string(dpi) + (grey ? " -gray" : "") + " -f " + n + " -l " +
              n + " -singlefile '" + file + "' '" + stem + "'");
        return ReadImage(stem + (grey ? ".pgm" : ".ppm"));
    }
    // Valid only between the suite's set-up and tear-down; Write follows it without a check.
    static std::vector<TableOutcome>* every;
};
std::vector<TableOutcome>* LessonPack::every = nullptr;

// The pupils' pages come first in both packs; the teacher's add theirs after.
TEST_F(LessonPack, PagesAreNumberedAndTheTeachersAreMarked) {
    const auto tables = lesson::DefaultWorksheetTables();
    const std::string pupils = Write(Pack::Pupils, tables, Language::Japanese, "pupils.pdf");
    const std::string teacher = Write(Pack::Teacher, tables, Language::Japanese, "teacher.pdf");
    const int pupilPages = Pages(pupils), teacherPages = Pages(teacher);
    const int worksheetPages = WorksheetPages(tables);
    // The six pages after the worksheets are the record, the squares crossed, the map, the tables
    // 3 × □, the sorting and the large tables. A page added to the pupils' pack changes this
    // number and, through pupilPages, the teacher's total below.
    EXPECT_EQ(pupilPages, worksheetPages + 6)
        << "lesson 1: worksheets and the record; lesson 2: the squares crossed; lesson 3: the "
           "map, the tables 3 × □, the sorting, the large tables";
    // The answers are laid out with another opening than the worksheets, so their tables may fall
    // on pages differently. Their count is therefore worked out afresh and not taken from
    // worksheetPages.
    int answerPages = 0;
    for (const auto& place : lesson::pages::LayOutWorksheets(tables, Language::Japanese,
                                                             lesson::pages::Opening::Tables))
        answerPages = std::max(answerPages, place.page + 1);
    // The teacher's pages that stand before the pupils'. The range of marked pages below is
    // reckoned from it, so a page added at the front must be counted here. The 5 in the total are
    // the pages after the answers: the filled map, two of results, the notes and going further.
    constexpr int kBefore = 8;
    EXPECT_EQ(teacherPages, kBefore + pupilPages + answerPages + 5)
        << "the plan of the unit, of each lesson and the boards, the preparation and the two "
           "halves of the board map first, then the pupils' pages, the answers, the filled map, "
           "two pages of results, the notes, going further";
    for (auto [file, pages] : {std::pair{pupils, pupilPages}, {teacher, teacherPages}})
        for (int page = 1; page <= pages; ++page) {
            const std::string text = PageText(file, page);
            EXPECT_NE(text.find(std::to_string(page) + " / " + std::to_string(pages)),
                      std::string::npos)
                << file << " page " << page;
            // In the teacher's file the pupils' pages are the block from kBefore + 1 to kBefore +
            // pupilPages. With 10 pupils' pages that is 9 to 18; pages 1 to 8 and from 19 on are
            // the teacher's.
            const bool teachers =
                file == teacher && (page <= kBefore || page > kBefore + pupilPages);
            // Compared both ways: a teacher's page without the mark fails, and so does a pupils'
            // page that carries it.
            EXPECT_EQ(text.find("教師用") != std::string::npos, teachers)
                << file << " page " << page;
        }
}

TEST_F(LessonPack, ThePupilsPackGivesNoAnswerAway) {
    // 12 × 8 has the shape of 3 × 2, so the pack already holds two tables of one shape and needs
    // none added for that question.
    const auto tables = Tables({{3, 2}, {5, 3}, {12, 8}});
    const std::string file = Write(Pack::Pupils, tables, Language::Japanese, "pupils-3.pdf");
    const std::string text = Shell("pdftotext -raw '" + file + "' -");
    // Corner names stand only in the worked example (2 × 3, none of the pack's
    // tables: 右下), the map's legend of all four, and as the heads of the
    // sorting's three groups.
    auto count = [&](const std::string& word) {
        // Moves on by one byte after each hit. That cannot produce a false hit inside a character,
        // since a UTF-8 word begins with a lead byte and the bytes within a character are never
        // lead bytes.
        int n = 0;
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1))
            ++n;
        return n;
    };
    // The legend names each of the four corners once and the sorting heads name the three the ball
    // can reach, which makes 2 for 右上 and 左上. The worked example adds one to 右下, making 3. One
    // more of any of them would be an answer in print.
    EXPECT_EQ(count("右上"), 2);
    EXPECT_EQ(count("左上"), 2);
    EXPECT_EQ(count("右下"), 3);
    EXPECT_EQ(count("左下"), 2) << "the words of the lesson: the ball leaves the 左下 corner";
    EXPECT_EQ(count("教師用"), 0);
    for (const char* words :
         {"予想", "結果", "記録表", "きまりを見つけよう", "考えよう", "ふり返り", "はね返り回数",
          "着いた角", "通ったます目", "ことばの約束", "名前"})
        EXPECT_NE(text.find(words), std::string::npos) << words;
    // No path is drawn but the worked example's, inside the words' box.
    constexpr int dpi = 36;
    // The layout's lengths are in points of 1/72 inch, and this turns them into pixels. At 36 dpi
    // the factor is 0.5, so a height of 100 points lies on pixel row 50.
    const double scale = dpi / 72.0;
    for (int page = 1; page <= Pages(file); ++page) {
        const Image image = Render(file, page, dpi, false);
        ASSERT_GT(image.width, 0);
        int red = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // The exempt band runs across the whole width of page 1, from the top of the body
                // down by the height of the words' box. Red at the same height on any later page
                // still counts.
                const bool inExample =
                    page == 1 && y >= lesson::pages::kBodyTop * scale &&
                    y <= (lesson::pages::kBodyTop + lesson::pages::kTermsHeight) * scale;
                red += image.Red(x, y) && !inExample;
            }
        EXPECT_EQ(red, 0) << "red ink on page " << page;
    }
}

TEST_F(LessonPack, NoInkWithin10MillimetresOfTheEdge) {
    const auto tables = Tables({{3, 2}, {6, 4}, {9, 7}, {12, 8}, {20, 19}, {20, 20}, {1, 9}});
    for (Language language : {Language::Japanese, Language::English}) {
        const std::string file = Write(Pack::Teacher, tables, language, "edges.pdf");
        constexpr int dpi = 72;
        // Rounded up so that the strip is never narrower than 10 mm: 10 × 72 / 25.4 = 28.3 becomes
        // 29 pixels.
        const int edge = static_cast<int>(std::ceil(10 * dpi / 25.4));
        for (int page = 1; page <= Pages(file); ++page) {
            const Image image = Render(file, page, dpi, true);
            // A failed rendering has width 0 and stops here. Without this the loops would find no
            // pixels and the page would pass with no ink seen.
            ASSERT_GT(image.width, 2 * edge);
            int inked = 0;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    const bool nearEdge =
                        x < edge || y < edge || x >= image.width - edge || y >= image.height - edge;
                    // In grey a pixel is one byte and paper is 255. The limit of 250 lets the
                    // faintest traces of smoothing pass and counts anything darker as ink.
                    inked += nearEdge && *image.At(x, y) < 250;
                }
            EXPECT_EQ(inked, 0) << "page " << page
                                << (language == Language::English ? " (English)" : "");
        }
    }
}

// Rendered in grey, each cell's pattern tells its corner: the three corners'
// cells fall into three bands of grey that do not overlap.
TEST_F(LessonPack, TheFilledMapReadsInGrey) {
    const auto tables = Tables({{3, 2}});
    const std::string file = Write(Pack::Teacher, tables, Language::Japanese, "map.pdf");
    // Found by its title, since the number of pages before it changes with the tables chosen.
    const int mapPage = FirstPageWith(file, "答え: 着いた角の地図");
    ASSERT_GT(mapPage, 0);
    constexpr int dpi = 150;
    const Image image = Render(file, mapPage, dpi, true);
    // The pixel reads below take a single byte as the grey value, which holds only for a
    // one-channel image.
    ASSERT_EQ(image.channels, 1);
    // Where the map's grid stands: found from its heavy lines, left and top.
    const double scale = dpi / 72.0, mm = lesson::kPointsPerMillimetre * scale;
    // For each corner, the mean grey of each cell whose table ends there. One value is kept for
    // each cell, so that a single cell out of its band is seen and not averaged away.
    std::map<lesson::Corner, std::vector<double>> greys;
    int left = -1, top = -1;
    // The first column from the left with more than 100 mm of dark pixels is the grid's left line.
    // The grid is 9 cells of 13 mm high, 117 mm, so its line passes the limit, about 591 pixels at
    // 150 dpi. The search stops once left is set.
    for (int x = 0; x < image.width && left < 0; ++x) {
        int dark = 0;
        for (int y = 0; y < image.height; ++y) dark += *image.At(x, y) < 100;
        if (dark > 100 * mm) left = x;
    }
    // The same search by rows finds the top line, 117 mm wide as well.
    for (int y = 0; y < image.height && top < 0; ++y) {
        int dark = 0;
        for (int x = 0; x < image.width; ++x) dark += *image.At(x, y) < 100;
        if (dark > 100 * mm) top = y;
    }
    // If either line was not found its value is still -1 and each cell below would be looked for
    // in the wrong place.
    ASSERT_GE(left, 0);
    ASSERT_GE(top, 0);
    // The map's cell as drawn, about 77 pixels at this resolution. It has to agree with the size
    // the page uses, for the cells are reached by multiples of it and an error would grow across
    // the grid.
    const double cell = 13 * mm;
    // Widths run to the right from 1 and heights upwards from 1, so height 9 is the top row. The
    // table 3 × 2 lies two cells right of the grid's left line and 9 - 2 = 7 cells below its top.
    for (const TableOutcome& t : *every) {
        const int x0 = static_cast<int>(left + (t.width - 1) * cell),
                  y0 = static_cast<int>(top + (9 - t.height) * cell);
        // The cell's rim, outside the mark in its middle.
        double sum = 0;
        int n = 0;
        // Three pixels are left out on each side so that the grid's own lines do not darken the
        // mean.
        for (int y = y0 + 3; y < y0 + cell - 3; ++y)
            for (int x = x0 + 3; x < x0 + cell - 3; ++x) {
                const double dx = x - x0 - cell / 2, dy = y - y0 - cell / 2;
                // Leaves out a disc of about 26 pixels' radius around the middle. The corners of
                // the cell lie some 50 pixels from the middle, so there are always pixels left to
                // average and n is not 0.
                if (std::hypot(dx, dy) < cell * 0.34) continue;
                sum += *image.At(x, y);
                ++n;
            }
        greys[t.corner].push_back(sum / n);
    }
    // Three and not four: the ball starts at the bottom left and none of the program's tables
    // brings it back there. The comparison of bands below would be empty if the cells had all
    // fallen into one group.
    ASSERT_EQ(greys.size(), 3u);
    std::vector<std::pair<double, double>> bands;
    for (auto& [corner, values] : greys)
        bands.push_back({*std::min_element(values.begin(), values.end()),
                         *std::max_element(values.begin(), values.end())});
    // Sorted by their darkest value, so that comparing each band with the one before it is enough
    // to show that no two overlap.
    std::sort(bands.begin(), bands.end());
    // More than 8 levels of grey must lie between neighbours: where one band ends at 120, the next
    // has to start above 128.
    for (std::size_t i = 1; i < bands.size(); ++i)
        EXPECT_GT(bands[i].first, bands[i - 1].second + 8)
            << "grey bands [" << bands[i - 1].first << ", " << bands[i - 1].second << "] and ["
            << bands[i].first << ", " << bands[i].second << "] are too close to tell apart";
}

// Every kanji on the pupils' pages, with its school grade: a kanji not listed
// here is one nobody has checked yet. None is above the fifth grade, but in
// the program's own name as its screen writes it and in the grade's own
// mathematical words, each with its reading wherever it stands.
TEST_F(LessonPack, ThePupilsPagesUseKanjiOfTheFifthGradeAtMost) {
    // Keyed by the character's UTF-8 bytes, in no particular order. A new kanji in the pupils'
    // text makes the test fail until it is entered here with its grade, even if its grade is low
    // enough.
    const std::map<std::string, int> grade = {
        {"上", 1}, {"下", 1}, {"右", 1}, {"左", 1}, {"名", 1}, {"大", 1}, {"気", 1}, {"玉", 1},
        {"目", 1}, {"空", 1}, {"見", 1}, {"手", 1}, {"音", 1}, {"切", 2}, {"図", 2}, {"地", 2},
        {"方", 2}, {"鳴", 2}, {"確", 5}, {"何", 2}, {"分", 2}, {"前", 2}, {"台", 2}, {"同", 2},
        {"回", 2}, {"引", 2}, {"数", 2}, {"書", 2}, {"止", 2}, {"矢", 2}, {"線", 2}, {"考", 2},
        {"自", 2}, {"行", 2}, {"角", 2}, {"記", 2}, {"通", 2}, {"道", 2}, {"予", 3}, {"号", 3},
        {"向", 3}, {"想", 3}, {"横", 3}, {"決", 3}, {"着", 3}, {"表", 3}, {"調", 3}, {"返", 3},
        {"進", 3}, {"例", 4}, {"印", 4}, {"束", 4}, {"果", 4}, {"約", 4}, {"結", 4}, {"録", 4},
        {"年", 1}, {"出", 1}, {"小", 1}, {"公", 2}, {"半", 2}, {"番", 2}, {"答", 2}, {"組", 2},
        {"使", 3}, {"倍", 3}, {"最", 4}, {"今", 2}, {"写", 3}, {"思", 2}, {"整", 3}, {"日", 1},
        {"時", 2}, {"板", 3}, {"次", 3}, {"間", 2}, {"黒", 2},
    };
    std::string text = Shell(
        "pdftotext -raw '" +
        Write(Pack::Pupils, lesson::DefaultWorksheetTables(), Language::Japanese, "kanji.pdf") +
        "' -");
    // A line may end inside a word or between a word and its reading. Without the line ends the
    // comparison below sees them as one run.
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    // The words allowed although 突, 偶 and 奇 are not in the list above. Where one of them stands, a
    // space and its reading in brackets must follow at once.
    for (auto [word, reading] :
         {std::pair{"玉突き", "たまつき"}, {"偶数", "ぐうすう"}, {"奇数", "きすう"}}) {
        const std::string read = std::string(word) + " (" + reading + ")";
        // The search goes on from the same position, because the word found there has just been
        // erased. The erasing also keeps these words from the grade check below; their readings
        // are kana, which that check passes over.
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
            EXPECT_EQ(text.compare(at, read.size(), read), 0) << word << " without its reading";
            text.erase(at, std::string(word).size());
        }
    }
    // Goes byte by byte and takes three bytes at a time once a kanji is met. The bound keeps those
    // three bytes inside the text.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0xE4 || lead > 0xE9) continue;  // U+4E00 to U+9FFF take these lead bytes
        const std::string kanji = text.substr(i, 3);
        auto found = grade.find(kanji);
        EXPECT_TRUE(found != grade.end() && found->second <= 5)
            << kanji << " is not a kanji of grades 1 to 5";
        // Together with the loop's own step this moves past the three bytes of the kanji. Bytes
        // within a character lie between 0x80 and 0xBF, so they could not be taken for a lead byte
        // in any case.
        i += 2;
    }
    // These are not in the list either, so the loop above would reject them too; here each is
    // reported by name.
    for (const char* word : {"跳", "壁", "到", "縦"})
        EXPECT_EQ(text.find(word), std::string::npos) << word;
}

// The notes print the rule's figures; where the model can step through the
// table, they are the model's too.
TEST_F(LessonPack, TheNotesFiguresAreTheModels) {
    const std::string file =
        Write(Pack::Teacher, Tables({{3, 2}}), Language::Japanese, "notes.pdf");
    // The notes are the last page but one of the teacher's pack, before the page on going further.
    // A page added at the end moves them, and the heading asserted next shows it.
    const std::string notes = PageText(file, Pages(file) - 1);
    ASSERT_NE(notes.find("きまりとそのわけ"), std::string::npos) << notes;
    // The flag says whether the model is run for comparison. Where it is false, the loop only asks
    // that the notes have a line for the table.
    struct Case {
        int width, height;
        bool model;
    };
    for (const Case c : {Case{3, 2, true},
                         {6, 4, true},
                         {3, 10, true},
                         {3, 12, true},
                         {3, 100, false},
                         {3, 107, false}}) {
        // The colon closes the name: the search for 3 × 10 would otherwise also stop at 3 × 100 or
        // 3 × 107.
        const std::string name = lesson::SizeName(c.width, c.height) + ":";
        const std::size_t at = notes.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        // Cut to its own line, so that a figure from the next table's line cannot satisfy the
        // checks.
        const std::string line = notes.substr(at, notes.find('\n', at) - at);
        if (c.model) {
            // For 3 × 2 the model gives the top left, 3 bounces and 6 squares, so the line must
            // hold → 左上, はね返り 3 回 and 通ったます目 6 こ. The rule gives the same: 3 + 2 - 2 = 3 and the
            // least common multiple 6. For 3 × 107 it gives 3 + 107 - 2 = 108 and 321, the line
            // expected in full below.
            const TableOutcome t = lesson::Describe(lesson::ModelPath(c.width, c.height));
            EXPECT_NE(line.find("→ " + lesson::CornerName(
                                           t.corner, words::FigureWordsIn(Language::Japanese))),
                      std::string::npos)
                << line;
            EXPECT_NE(line.find("はね返り " + std::to_string(t.bounces.size()) + " 回"),
                      std::string::npos)
                << line;
            EXPECT_NE(line.find("通ったます目 " + std::to_string(t.squares) + " こ"),
                      std::string::npos)
                << line;
        }
    }
    // Beyond the model, the rule alone; it holds on every table the model knows (LessonTest).
    EXPECT_NE(
        notes.find("3 × 107: g = 1、a = 3、b = 107 → 右上、はね返り 108 回、通ったます目 321 こ"),
        std::string::npos);
    std::string further = PageText(file, Pages(file));
    std::erase(further, '\n');  // lines wrap anywhere in Japanese
    // The model takes whole sizes, so 2.5 × 1.5 is checked through its double, 5 × 3. Doubling a
    // table changes neither the corner nor the number of bounces: the top right after 5 + 3 - 2 =
    // 6.
    const TableOutcome halves = lesson::Describe(lesson::ModelPath(5, 3));
    EXPECT_NE(further.find("2.5 × 1.5"), std::string::npos);
    EXPECT_NE(
        further.find(lesson::CornerName(halves.corner, words::FigureWordsIn(Language::Japanese)) +
                     "の角に着き、" + std::to_string(halves.bounces.size()) + " 回はね返ります"),
        std::string::npos)
        << further;
}

TEST_F(LessonPack, TheResultsHoldTheClassesOwnLargerTables) {
    const std::string file =
        Write(Pack::Teacher, Tables({{3, 2}, {12, 8}}), Language::Japanese, "results.pdf");
    std::string results;
    // The results run over more than one page. Those with the heading are joined, so the test does
    // not depend on which of them a row falls on.
    for (int page = 1; page <= Pages(file); ++page) {
        const std::string text = PageText(file, page);
        if (text.find("結果の表") != std::string::npos) results += text;
    }
    for (const char* heading : {"最大公約数 g", "最小公倍数", "横 ÷ g", "たて ÷ g", "着いた角",
                                "はね返り回数", "通ったます目"})
        EXPECT_NE(results.find(heading), std::string::npos) << heading;
    // The row in the order of its columns: 12 and 8, their greatest common divisor 4 and least
    // common multiple 24, 12 ÷ 4 = 3, 8 ÷ 4 = 2, the corner, 3 + 2 - 2 = 3 bounces and 24 squares.
    // With a side above 9 it is not among the program's own tables, so it can come only from the
    // class's choice.
    EXPECT_NE(results.find("12 8 4 24 3 2 左上 3 24"), std::string::npos) << results;
    // A square table is the case without a bounce: 9 ÷ 9 = 1 both ways, 1 + 1 - 2 = 0, and the
    // ball crosses the 9 squares of the diagonal.
    EXPECT_NE(results.find("9 9 9 9 1 1 右上 0 9"), std::string::npos);
}

TEST_F(LessonPack, SquaresLargeEnoughToDrawInAndTablesWithinThePage) {
    std::vector<TableOutcome> tables;
    // Seven tables from 1 × 20 through 10 × 11 to 19 × 2, so that long, tall and nearly square
    // ones have to share the pages with the small ones added next.
    for (int side = 1; side <= 20; side += 3)
        tables.push_back(lesson::Describe(lesson::ModelPath(side, 21 - side)));
    for (auto size : {std::pair{20, 20}, {3, 2}, {15, 15}, {4, 3}, {1, 1}, {9, 9}})
        tables.push_back(lesson::Describe(lesson::ModelPath(size.first, size.second)));
    // The places stand in the order of the tables, whatever page each was given, so places[i]
    // belongs to tables[i].
    const auto places = lesson::pages::LayOutWorksheets(tables);
    constexpr double mm = lesson::kPointsPerMillimetre;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto& p = places[i];
        SCOPED_TRACE(::testing::Message() << tables[i].width << " x " << tables[i].height);
        // The small allowance is for rounding when a cell is exactly 5 mm.
        EXPECT_GE(p.cell, 5 * mm - 1e-9) << "squares a pupil can count and draw in";
        EXPECT_GE(p.left, 15 * mm);
        EXPECT_GE(p.top, 15 * mm);
        EXPECT_LE(p.left + tables[i].width * p.cell, lesson::pages::kPageWidth - 15 * mm);
        EXPECT_LE(p.top + tables[i].height * p.cell, lesson::pages::kPageHeight - 55 * mm)
            << "room for the questions under the table";
        // Each pair on one page is compared once, the later table against the earlier.
        for (std::size_t j = 0; j < i; ++j) {
            const auto& q = places[j];
            if (q.page != p.page) continue;
            EXPECT_EQ(p.cell, q.cell) << "one square size on a page";
            // A later table must stand to the right of the earlier one or below it. Below means at
            // least 35 mm under its lower edge, so that strip stays free; side by side no gap is
            // asked for here. A layout that put a later table to the left of or above an earlier
            // one would fail even without overlap.
            const bool apart = p.left >= q.left + tables[j].width * q.cell ||
                               p.top >= q.top + tables[j].height * q.cell + 35 * mm;
            EXPECT_TRUE(apart) << "tables " << i << " and " << j << " overlap";
        }
    }
    // Pages are filled before the next is started: a small table joins an
    // earlier page that has room for it rather than standing alone.
    const auto pack = Tables({{3, 2}, {12, 8}, {5, 5}, {20, 20}, {7, 4}});
    // In this order 20 × 20 comes between 5 × 5 and 7 × 4. The last table has to go back to the
    // page of 5 × 5, index 2, and not open a fourth page after the large one.
    const auto filled = lesson::pages::LayOutWorksheets(pack);
    EXPECT_EQ(WorksheetPages(pack), 3) << "3 × 2 and 12 × 8, then 5 × 5 with 7 × 4, then 20 × 20";
    EXPECT_EQ(filled[2].page, filled[4].page) << "7 × 4 shares the page of 5 × 5";
}

TEST_F(LessonPack, TheAnswersAreInTheResultBoxes) {
    const auto tables = Tables({{3, 2}, {5, 3}, {12, 8}});
    const std::string file = Write(Pack::Teacher, tables, Language::Japanese, "boxes.pdf");
    std::string answers;
    // The title's opening words mark the first answer page; the other answer pages follow it
    // directly.
    const int first = FirstPageWith(file, "玉の通り道と");
    ASSERT_GT(first, 0);
    for (int page = first; page < first + WorksheetPages(tables); ++page)
        answers += PageText(file, page);
    struct Counts {
        const char *table, *corner, *bounces, *squares;
    };
    // The figures are written out here rather than taken from the model: 5 × 3 gives 5 + 3 - 2 = 6
    // bounces and 15 squares, and 12 × 8 goes as 3 × 2 does, 3 bounces, but over 24 squares.
    for (const Counts& c : {Counts{"3 × 2", "左上", "3", "6"}, Counts{"5 × 3", "右上", "6", "15"},
                            Counts{"12 × 8", "左上", "3", "24"}}) {
        // When the table's name is missing, find gives npos, and substr would throw on it. Held to
        // the text's length it yields an empty string, and the labels below come out as (none) in
        // a readable failure.
        std::istringstream words(answers.substr(std::min(answers.find(c.table), answers.size())));
        std::vector<std::string> seen;
        // Sixty words are taken from the table's name on. A label is then looked up at its first
        // place among them, the one nearest to the name.
        for (std::string word; words >> word && seen.size() < 60;) seen.push_back(word);
        // The word drawn right after the label is taken for the content of its box. A label that
        // is missing or stands last gives (none), which equals no expected value.
        auto after = [&](const char* label) {
            auto it = std::find(seen.begin(), seen.end(), label);
            return it != seen.end() && it + 1 != seen.end() ? *(it + 1) : std::string("(none)");
        };
        EXPECT_EQ(after("着いた角"), c.corner) << c.table << "\n" << answers;
        EXPECT_EQ(after("はね返り回数"), c.bounces) << c.table;
        EXPECT_EQ(after("通ったます目"), c.squares) << c.table;
    }
    const std::string english =
        Shell("pdftotext -raw '" +
              Write(Pack::Teacher, Tables({{3, 2}}), Language::English, "en.pdf") + "' -");
    for (const char* heading :
         {"Worksheet", "Answers", "Find the corner's pattern", "greatest common divisor",
          "top left", "squares crossed", "For the teacher"})
        EXPECT_NE(english.find(heading), std::string::npos) << heading;
}

// The point is projected onto the line and t is held to the segment, so beyond an end the distance
// is to that end: from (6, 0) to the segment (0, 0) to (4, 0), t is 1.5, held to 1, and the
// distance is 2. The two ends must differ, as their squared distance is the divisor.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// 3 × 2 in squares: corner to (2, 2), (3, 1), (2, 0) and the top-left corner.
TEST_F(LessonPack, TheAnswerPathCrossesItsSquaresAndNothingElse) {
    const auto tables = Tables({{3, 2}, {6, 4}});
    const std::string file = Write(Pack::Teacher, tables, Language::Japanese, "e.pdf");
    // The 3 × 2 table comes first in the pack, so it is looked for on the first page of answers.
    const int answerPage = FirstPageWith(file, "玉の通り道と");
    constexpr int dpi = 144;
    const Image page = Render(file, answerPage, dpi, false);
    ASSERT_GT(page.width, 0) << "pdftoppm rendered nothing";
    // Language and opening have to be those of the answer pages; the place computed for the
    // worksheets could be another one. Index 0 is the 3 × 2 table.
    const auto place = lesson::pages::LayOutWorksheets(tables, Language::Japanese,
                                                       lesson::pages::Opening::Tables)[0];
    const double scale = dpi / 72.0, cell = place.cell * scale;
    // The path is measured upwards from the bottom-left corner, while pixel rows count downwards.
    // The bottom edge is the table's top plus its height of 2 cells.
    const double left = place.left * scale, bottom = (place.top + 2 * place.cell) * scale;
    // The corners of the path in squares: the start, the three bounces, and the top-left corner
    // where it ends.
    const double path[][2] = {{0, 0}, {2, 2}, {3, 1}, {2, 0}, {0, 2}};
    auto x = [&](double squares) { return left + squares * cell; };
    // Turns the height round: y(0) is the table's bottom edge and y(2), two cells less, its top.
    auto y = [&](double squares) { return bottom - squares * cell; };
    // Along the path, red all the way to the ring that marks the corner it
    // reaches, from where the start arrow drawn over it ends.
    for (int k = 0; k + 1 < 5; ++k)
        for (double t = 0.05; t < 1; t += 0.05) {
            // A point the share t along segment k. In steps of 0.05 a gap in the line is met about
            // every twentieth of a segment.
            const double sx = path[k][0] + t * (path[k + 1][0] - path[k][0]);
            const double sy = path[k][1] + t * (path[k + 1][1] - path[k][1]);
            // The ring around the end corner covers the line here, so samples within 0.35 of a
            // square are left out.
            if (std::hypot(sx - path[4][0], sy - path[4][1]) < 0.35) continue;
            // Leaves out the start arrow. The other segments pass the start no nearer than about
            // 1.4 squares, so only the first segment loses samples.
            if (std::hypot(sx, sy) < 0.7) continue;
            EXPECT_TRUE(page.Red(static_cast<int>(x(sx)), static_cast<int>(y(sy))))
                << "segment " << k << " at " << t;
        }
    // Every red pixel in and around the table lies on the path or its bounce marks.
    int stray = 0;
    // One square more on each side of the 3 × 2 table is searched, so a line running out over the
    // cushion is found too. The rows go from y(3) to y(-1) because a greater height means a
    // smaller row.
    for (int py = static_cast<int>(y(3)); py < static_cast<int>(y(-1)); ++py)
        for (int px = static_cast<int>(x(-1)); px < static_cast<int>(x(4)); ++px) {
            if (!page.Red(px, py)) continue;
            double nearest = 1e9;
            for (int k = 0; k + 1 < 5; ++k)
                nearest =
                    std::min(nearest, DistanceToSegment(px, py, x(path[k][0]), y(path[k][1]),
                                                        x(path[k + 1][0]), y(path[k + 1][1])));
            // 0.15 of a square covers half the line's width and the bounce marks; red farther than
            // that from all four segments is counted as stray.
            stray += nearest > 0.15 * cell;
        }
    EXPECT_EQ(stray, 0) << "red pixels away from the path";
    // The squares' other diagonals stay clear where the path does not run.
    for (auto [cx, cy] : {std::pair{0, 0}, {1, 1}, {2, 0}}) {
        // In these three squares the path runs along the "/" diagonal. The point 0.8 across and
        // 0.2 up is some 0.42 of a square away from it, well clear of the line, yet close to the
        // end of the other diagonal.
        const double mx = x(cx + 0.8), my = y(cy + 0.2);  // near the "\" diagonal's end
        EXPECT_FALSE(page.Red(static_cast<int>(mx), static_cast<int>(my))) << cx << ", " << cy;
    }
}

TEST(AnswerPictures, OneSvgATable) {
    const std::string folder = ::testing::TempDir() + "svg";
    // The folder is emptied first, so that pictures left by an earlier run cannot stand in for
    // ones that were not written.
    Shell("rm -rf '" + folder + "' && mkdir -p '" + folder + "'");
    ASSERT_EQ(
        testing_support::WriteAnswerPictures(folder, Tables({{3, 2}, {12, 8}}), Language::English),
        "");
    for (const char* name : {"tamatsuki-3x2.svg", "tamatsuki-12x8.svg"}) {
        // A picture that was not written leaves the text empty, and the search for the svg tag
        // then fails under its name.
        std::ifstream in(folder + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("<svg"), std::string::npos) << name;
    }
    // The writer reports an error as a text that is not empty, as Write expects of the packs too.
    // The folder's parent is missing here as well.
    EXPECT_NE(testing_support::WriteAnswerPictures(folder + "/none/such", Tables({{3, 2}}),
                                                   Language::English),
              "")
        << "a folder that is not there is an error";
}

}  // namespace

namespace {

// The box is in points from the page's top left with y growing downwards, so yMin is the upper
// edge. This lets the tests compare it directly with the layout's lengths.
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
// The words of one page as pdftotext -bbox gives them.
std::vector<Word> WordsOf(const std::string& file, int page) {
    const std::string n = std::to_string(page);
    const std::string html = Shell("pdftotext -bbox -f " + n + " -l " + n + " '" + file + "' -");
    std::vector<Word> words;
    // Reads the first such attribute from the word's tag on; stod stops at the closing quote, so
    // xMin="56.7" gives 56.7. A missing attribute gives 0.
    auto number = [&](std::size_t at, const char* name) {
        const std::size_t start = html.find(name, at);
        return start == std::string::npos ? 0.0 : std::stod(html.substr(start + std::strlen(name)));
    };
    for (std::size_t at = html.find("<word "); at != std::string::npos;
         at = html.find("<word ", at + 1)) {
        const std::size_t open = html.find('>', at), close = html.find("</word>", at);
        // An unfinished tag at the end of the output ends the list; the words before it are kept.
        if (open == std::string::npos || close == std::string::npos) break;
        words.push_back({number(at, "xMin=\""), number(at, "yMin=\""), number(at, "xMax=\""),
                         number(at, "yMax=\""), html.substr(open + 1, close - open - 1)});
    }
    return words;
}

// The empty text is ruled out by itself, since all_of is true for it. Signs and decimal points are
// no digits, so only plain whole numbers pass.
bool IsNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every "W × H" of a text.
std::set<std::pair<long, long>> SizesNamed(const std::string& text) {
    // From each sign the digits are followed to the left and to the right. A size counts only with
    // digits on both sides, so 3 × □ is not taken. Sizes named more than once appear once in the
    // set.
    std::set<std::pair<long, long>> sizes;
    const std::string times = " × ";
    for (std::size_t at = text.find(times); at != std::string::npos;
         at = text.find(times, at + 1)) {
        std::size_t left = at;
        while (left > 0 && std::isdigit(static_cast<unsigned char>(text[left - 1]))) --left;
        std::size_t right = at + times.size(), end = right;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (left < at && right < end)
            sizes.insert({std::stol(text.substr(left, at - left)),
                          std::stol(text.substr(right, end - right))});
    }
    return sizes;
}

}  // namespace

// Built from the teacher's own sizes, the pupils' pages and the plan name
// only those, the questions' own tables and tables larger than any of them;
// the teacher's notes answer the same.
TEST_F(LessonPack, TheQuestionsNameTheTeachersTablesOnly) {
    // The tables the teacher chose, those the pack is expected to add so that two have one shape,
    // and the two the question must compare, in the order it names them.
    struct Case {
        std::vector<std::pair<int, int>> chosen;
        std::vector<std::pair<int, int>> alsoDrawn;  // added for the same-shape question
        std::pair<long, long> shapes[2];
    };
    // In the first case 12 × 8 repeats the shape of 3 × 2, in the third 6 × 4 does. In the second
    // no two shapes agree, so 5 × 3 is joined by its double, 10 × 6.
    const Case cases[] = {
        {{{3, 2}, {12, 8}, {5, 5}}, {}, {{3, 2}, {12, 8}}},
        {{{5, 3}, {4, 4}}, {{10, 6}}, {{5, 3}, {10, 6}}},
        {{{3, 2}, {6, 4}, {4, 3}, {5, 3}, {4, 2}, {3, 3}}, {}, {{3, 2}, {6, 4}}},
    };
    for (const Case& c : cases) {
        std::vector<TableOutcome> tables;
        for (auto [w, h] : c.chosen) tables.push_back(lesson::Describe(lesson::ModelPath(w, h)));
        std::set<std::pair<long, long>> drawn(c.chosen.begin(), c.chosen.end());
        drawn.insert(c.alsoDrawn.begin(), c.alsoDrawn.end());
        // And the worked example of page 1, none of the pack's.
        const TableOutcome example = lesson::WorkedExample(lesson::WithSameShapePair(tables));
        drawn.insert({example.width, example.height});
        // The longest side of any table drawn, the worked example included. In the second case the
        // added 10 × 6 already makes it at least 10.
        long largest = 0;
        for (auto [w, h] : drawn) largest = std::max({largest, w, h});
        // Beyond the pack's own: the table predicted without drawing, the
        // family 3 × □ and its next two, and tables larger than any drawn.
        const lesson::QuestionTables q =
            lesson::ChooseQuestionTables(lesson::WithSameShapePair(tables));
        // The sizes the pages may name; drawn holds those they must. The checks go both ways:
        // nothing named outside asked, and nothing of drawn left unnamed.
        std::set<std::pair<long, long>> asked = drawn;
        asked.insert(q.predicted);
        // The heights run to 11 and not 9 because the family's question goes on to the next two
        // tables.
        for (long h = 1; h <= 11; ++h) asked.insert({lesson::kFamilyWidth, h});
        for (auto size : q.tooLarge) {
            // Only the longer side has to pass the largest drawn; the shorter one may be of any
            // length.
            EXPECT_GT(std::max(size.first, size.second), largest);
            asked.insert(size);
        }
        const std::string file = Write(Pack::Pupils, tables, Language::Japanese, "chosen.pdf");
        const std::string text = Shell("pdftotext -raw '" + file + "' -");
        SCOPED_TRACE(text.substr(0, 200));
        const std::set<std::pair<long, long>> named = SizesNamed(text);
        for (auto [w, h] : named)
            EXPECT_TRUE(asked.count({w, h})) << w << " × " << h << " is asked of no one";
        for (auto [w, h] : drawn) EXPECT_TRUE(named.count({w, h})) << w << " × " << h << " drawn";
        // The lessons' plan names the same tables as the pupils' pages.
        const std::string teacherFile =
            Write(Pack::Teacher, tables, Language::Japanese, "chosen-plan.pdf");
        std::string plan;
        // Pages 2 to 4 are the plans of the three lessons, after the plan of the unit.
        for (int page = 2; page <= 4; ++page) plan += PageText(teacherFile, page);
        for (auto [w, h] : SizesNamed(plan))
            EXPECT_TRUE(asked.count({w, h})) << w << " × " << h << " in the plan alone";
        for (auto size : q.tooLarge)
            EXPECT_TRUE(SizesNamed(plan).count(size)) << size.first << " × " << size.second;
        // The order counts: the first case must read 3 × 2 の台と 12 × 8, and the second 5 × 3 の台と 10
        // × 6.
        const std::string compare = lesson::SizeName(c.shapes[0].first, c.shapes[0].second) +
                                    " の台と " +
                                    lesson::SizeName(c.shapes[1].first, c.shapes[1].second);
        EXPECT_NE(text.find(compare), std::string::npos) << compare;
        // The teacher's answers follow the same choice.
        const std::string teacher =
            Write(Pack::Teacher, tables, Language::Japanese, "chosen-t.pdf");
        const std::string notes = PageText(teacher, Pages(teacher) - 1);
        // The notes must have a line of figures for the second table of the pair, the one that
        // changes with the teacher's choice and may be an added one.
        EXPECT_NE(notes.find(lesson::SizeName(c.shapes[1].first, c.shapes[1].second) + ": g ="),
                  std::string::npos)
            << notes;
    }
}

// The name line of every pupils' page leaves room for a two-digit class
// and number: at least 10 mm before 年, 組 and 番 (and after Class and No.).
TEST_F(LessonPack, TheNameLineHasRoomToWrite) {
    // The name line starts 105 mm to the left of the right margin. The first Japanese label has no
    // label before it, so its room is measured from here.
    const double lineStart =
        lesson::pages::kPageWidth - lesson::pages::kMargin - 105 * lesson::pages::kMm;
    const double room = 10 * lesson::pages::kMm;
    for (auto [language, labels] :
         {std::pair{Language::Japanese, std::vector<std::string>{"年", "組", "番"}},
          std::pair{Language::English, std::vector<std::string>{"Class", "No.", "Name"}}}) {
        const std::string file =
            Write(Pack::Pupils, lesson::DefaultWorksheetTables(), language, "name.pdf");
        const auto words = WordsOf(file, 1);
        std::vector<const Word*> found;
        // Labels on the outside, words within, so that found follows the order of the labels and
        // found[i] belongs to labels[i]. The limits of place keep to the line at the top right:
        // the same word may stand elsewhere on the page.
        for (const std::string& label : labels)
            for (const Word& w : words)
                if (w.text == label && w.xMin >= lineStart - 1 && w.yMax < 40 * lesson::pages::kMm)
                    found.push_back(&w);
        // A label missing or found twice stops the test, since the loop below pairs the two lists
        // by index.
        ASSERT_EQ(found.size(), labels.size()) << "the name line's labels";
        // In Japanese the blank comes before its label, in English after it. So the gap is
        // measured from the end of the label before, or up to the start of the next; the last
        // English label has none after it and is not measured.
        const bool before = language == Language::Japanese;  // 5 年 2 組; Class 5 No. 12
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (before) {
                const double from = i == 0 ? lineStart : found[i - 1]->xMax;
                EXPECT_GE(found[i]->xMin - from, room) << labels[i];
            } else if (i + 1 < found.size()) {
                EXPECT_GE(found[i + 1]->xMin - found[i]->xMax, room) << labels[i];
            }
        }
    }
}

// Every table of the pack gets its row, over as many pages as it takes, and
// empty rows follow for the pupils' own.
TEST_F(LessonPack, TheRecordHoldsEveryTable) {
    // Six tables are a small pack, 25 a middling one and 81 as many as the program has.
    for (int count : {6, 25, 81}) {
        std::vector<TableOutcome> tables;
        // The sizes run through the widths 1 to 9 and then the next height: k = 24 gives 24 % 9 +
        // 1 = 7 and 24 / 9 + 1 = 3, the table 7 × 3. No size comes twice.
        for (int k = 0; k < count; ++k)
            tables.push_back(
                lesson::Describe(lesson::ModelPath(k % 9 + 1, k / 9 % 9 + 1 + k / 81)));
        const std::string file = Write(Pack::Pupils, tables, Language::Japanese, "record.pdf");
        int rows = 0, recordPages = 0;
        for (int page = 1; page <= Pages(file); ++page) {
            const auto words = WordsOf(file, page);
            if (std::none_of(words.begin(), words.end(),
                             [](const Word& w) { return w.text == "記録表"; }))
                continue;
            ++recordPages;
            // A row is counted by its number: a word of digits in the leftmost column, ending
            // before 33 mm, and below the page's head at 45 mm. The pupils' empty rows must carry
            // no such number, or the count would come out too high.
            for (const Word& w : words)
                rows += w.xMax < 33 * lesson::kPointsPerMillimetre &&
                        w.yMin > 45 * lesson::kPointsPerMillimetre && IsNumber(w.text);
        }
        // Every table asked for, with the one added where the pack has no two
        // of one shape.
        const std::size_t expected = lesson::WithSameShapePair(tables).size();
        // The first six tables, 1 × 1 to 6 × 1, have no two of one shape, so there the record has
        // a row more than the count. With 25 the pack already holds 1 × 1 and 2 × 2.
        EXPECT_GE(expected, static_cast<std::size_t>(count));
        EXPECT_EQ(rows, static_cast<int>(expected))
            << count << " tables, " << recordPages << " record pages";
    }
}

// Type a ten-year-old reads: on the pupils' pages 10.5 pt at the least (the
// column heads), 12 pt for the rest and 16 pt for each page's title; 10 pt
// at the least on the teacher's.
TEST_F(LessonPack, TypeIsLargeEnoughToRead) {
    for (Language language : {Language::Japanese, Language::English}) {
        const std::string file =
            Write(Pack::Teacher, Tables({{3, 2}, {12, 8}, {5, 5}, {20, 20}}), language, "type.pdf");
        for (int page = 1; page <= Pages(file); ++page) {
            const auto words = WordsOf(file, page);
            // The mark is one word in Japanese, perhaps with other signs joined to it; in English
            // the line is split at its spaces and the word with the colon is looked for.
            const bool teachers = std::any_of(words.begin(), words.end(), [](const Word& w) {
                return w.text.find("教師用") != std::string::npos || w.text == "teacher:";
            });
            // Below 12 pt on the pupils' pages: the column heads and the page number alone.
            static const std::set<std::string> heads = {
                "予想",         "結果",         "横",     "たて",      "予想した角", "着いた角",
                "はね返り回数", "通ったます目", "台",     "わけ",      "prediction", "result",
                "width",        "height",       "corner", "predicted", "reached",    "bounces",
                "squares",      "crossed",      "table",  "why",       "/",          "最大公約数",
                "最小公倍数",   "gcd",          "lcm",    "÷"};  // a sign's glyph is smaller than
                                                                 // its type
            double smallest = 1e9, largest = 0;
            std::string smallestWord;
            int small = 0;
            for (const Word& w : words) {
                // The height of the word's box stands for its type size. The limits below lie a
                // little under the nominal sizes, 11.9 for 12 and 10.45 for 10.5, to allow for
                // rounding.
                const double height = w.yMax - w.yMin;
                // Must come before smallest is updated; after that no height could be below it and
                // the word would never be noted.
                if (height < smallest) smallestWord = w.text;
                smallest = std::min(smallest, height);
                largest = std::max(largest, height);
                const bool number = IsNumber(w.text);
                // Numbers are let off as a kind, for they cannot be listed like the heads; they
                // still have to meet the page's least size below.
                if (!teachers && height < 11.9 && !heads.count(w.text) && !number) {
                    ++small;
                    ADD_FAILURE() << "'" << w.text << "' at " << height << " pt on page " << page;
                }
            }
            SCOPED_TRACE(::testing::Message()
                         << "page " << page << (teachers ? " (teacher's)" : "")
                         << (language == Language::English ? " (English)" : ""));
            // A page without any words would pass this, with smallest still at 1e9, but fails the
            // next check with largest at 0.
            EXPECT_GE(smallest, teachers ? 9.95 : 10.45) << smallestWord;
            EXPECT_GE(largest, 16) << "a title of 16 pt";
            (void)small;
        }
    }
}

namespace {

// Each block's lines as pdftotext -bbox-layout gives them, a line's words
// joined by spaces.
std::vector<std::vector<std::string>> BlocksOf(const std::string& file) {
    // The whole file in one run. The output nests blocks, lines and words, and each loop ends when
    // the next tag lies beyond the end of the element it is in; npos, being the largest value,
    // ends it too.
    const std::string xml = Shell("pdftotext -bbox-layout '" + file + "' -");
    std::vector<std::vector<std::string>> blocks;
    for (std::size_t block = xml.find("<block"); block != std::string::npos;
         block = xml.find("<block", block + 1)) {
        const std::size_t end = xml.find("</block>", block);
        blocks.emplace_back();
        for (std::size_t line = xml.find("<line", block); line < end;
             line = xml.find("<line", line + 1)) {
            const std::size_t lineEnd = xml.find("</line>", line);
            std::string text;
            for (std::size_t at = xml.find("<word", line); at < lineEnd;
                 at = xml.find("<word", at + 1)) {
                const std::size_t open = xml.find('>', at), close = xml.find("</word>", at);
                text += (text.empty() ? "" : " ") + xml.substr(open + 1, close - open - 1);
            }
            blocks.back().push_back(text);
        }
    }
    return blocks;
}

// The length is compared first, because the subtraction would wrap round for a text shorter than
// the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Lines break where print allows, in every pack in both languages: none
// starts with a stop, a comma or a closing bracket; no Japanese line ends
// inside one of the packs' own words; no English word is split by a hyphen,
// and no size (3 × 2) across two lines.
TEST_F(LessonPack, LinesBreakWherePrintAllows) {
    const std::vector<TableOutcome> every81 = lesson::EveryTableOnTheProgram();
    const auto own = Tables({{1, 1}, {4, 4}, {8, 6}, {12, 18}, {20, 13}});
    struct Case {
        const char* name;
        std::vector<TableOutcome> tables;
        Language language;
    };
    const Case cases[] = {
        {"default", lesson::DefaultWorksheetTables(), Language::Japanese},
        {"default in English", lesson::DefaultWorksheetTables(), Language::English},
        {"all 81", every81, Language::Japanese},
        {"a class's own", own, Language::Japanese},
        {"a class's own in English", own, Language::English}};
    const words::PackWords& w = words::PackWordsIn(Language::Japanese);
    std::vector<std::string> kept = {w.width,  w.height,  w.gcd,    w.lcm,
                                     w.corner, w.bounces, w.squares};
    // The list is parted by slashes. From a/bc the first turn takes a and removes two characters,
    // the second finds no slash, takes bc whole and leaves nothing. The min in the last step keeps
    // the removal within the text, for the last word has no slash after it.
    for (std::string_view more = w.keptWhole; !more.empty();) {
        const std::size_t end = std::min(more.find('/'), more.size());
        kept.emplace_back(more.substr(0, end));
        more.remove_prefix(std::min(end + 1, more.size()));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto blocks = BlocksOf(Write(Pack::Teacher, c.tables, c.language, "lines.pdf"));
        // Gathered over the whole pack before any line is judged, since the whole form of a split
        // word may stand on a later page.
        std::set<std::string> tokens;  // the English pack's own words, whole
        for (const auto& block : blocks)
            for (const std::string& line : block) {
                std::istringstream in(line);
                for (std::string token; in >> token;) tokens.insert(token);
            }
        int lines = 0;
        for (const auto& block : blocks)
            for (std::size_t i = 0; i < block.size(); ++i) {
                const std::string& line = block[i];
                ++lines;
                // Searching backwards from position 0 can match only at the very start, so this
                // asks whether the line begins with the sign.
                for (const char* start : {".", ",", ";", ":", ")", "、", "。", "）"})
                    EXPECT_NE(line.rfind(start, 0), 0u)
                        << "a line starts with " << start << ": " << line;
                // The checks below need the line that follows; between two blocks there is no line
                // break to judge.
                if (i + 1 == block.size()) continue;
                const std::string& next = block[i + 1];
                EXPECT_FALSE(EndsWith(line, "×") || next.rfind("×", 0) == 0)
                    << "a size split: " << line << " / " << next;
                // No katakana word split: ペー／ジ.
                const std::size_t last = text::CharacterStart(line, line.size() - 1);
                EXPECT_FALSE(text::IsKatakana(text::CodePointOrNone(line, last)) && !next.empty() &&
                             text::IsKatakana(text::CodePointOrNone(next, 0)))
                    << "a katakana word split: " << line << " / " << next;
                // Each place inside a word is tried as the break. 最大公約数 has 15 bytes, so the
                // breaks are at 3, 6, 9 and 12; the first would be 最 at the end of one line and
                // 大公約数 at the start of the next.
                for (const std::string& word : kept)
                    for (std::size_t k = 3; k < word.size(); k += 3)  // the kana and kanji's bytes
                        EXPECT_FALSE(EndsWith(line, word.substr(0, k)) &&
                                     next.rfind(word.substr(k), 0) == 0)
                            << word << " split: " << line << " / " << next;
                // A hyphen alone on its line is no split word.
                if (EndsWith(line, "-") && line.size() > 1) {
                    // Without a space rfind gives npos, and adding 1 makes it 0, so the whole line
                    // is the head. cor- followed by ner joins to corner, which is a fault if the
                    // pack has that word whole; a compound broken at its own hyphen joins to a
                    // word found nowhere and passes.
                    const std::string head = line.substr(line.rfind(' ') + 1);
                    const std::string joined =
                        head.substr(0, head.size() - 1) + next.substr(0, next.find(' '));
                    EXPECT_FALSE(tokens.count(joined)) << joined << " split: " << line;
                }
            }
        // Were the extraction to yield nothing, all the checks above would pass unused.
        EXPECT_GT(lines, 200);
    }
}

// Paper a class can afford: no page under a third full but the last of its
// kind (a third of its room's tiles of 15 mm inked: a table alone on a page
// is under), and nothing runs past the bottom of the room onto its number.
TEST_F(LessonPack, NoPageUnderAThirdFullButTheLastOfItsKind) {
    const std::vector<TableOutcome> every81 = lesson::EveryTableOnTheProgram();
    const std::pair<std::vector<TableOutcome>, Language> cases[] = {
        {lesson::DefaultWorksheetTables(), Language::Japanese},
        {lesson::DefaultWorksheetTables(), Language::English},
        {every81, Language::Japanese},
        {Tables({{1, 1}, {4, 4}, {8, 6}, {12, 18}, {20, 13}}), Language::Japanese},
        {Tables({{6, 4}, {9, 4}, {2, 11}}), Language::English}};
    using namespace lesson::pages;
    constexpr int dpi = 30;
    const double scale = dpi / 72.0;
    for (const auto& [tables, language] : cases) {
        const std::string file = Write(Pack::Teacher, tables, language, "paper.pdf");
        struct Seen {
            int page;
            double full;
        };
        // The kind is the page's title as printed, so pages that share a title are taken together
        // wherever they stand.
        std::vector<std::pair<std::string, Seen>> pages;  // by kind, in order
        for (int page = 1; page <= Pages(file); ++page) {
            const Image image = Render(file, page, dpi, true);
            ASSERT_GT(image.width, 0);
            // The page's room in tiles of 15 mm: how many hold ink.
            const int tile = static_cast<int>(15 * kMm * scale);
            const int left = static_cast<int>(kMargin * scale);
            const int top = static_cast<int>(kBodyTop * scale);
            const int bottom = static_cast<int>(kContentBottom * scale);
            // Only whole tiles are counted across and down; the strip left over at the right and
            // the bottom belongs to none. A tile is 17 pixels at this resolution, 17.7 cut to a
            // whole number.
            const int across = static_cast<int>((kPageWidth - 2 * kMargin) * scale) / tile;
            const int down = (bottom - top) / tile;
            std::set<std::pair<int, int>> inked;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    if (*image.At(x, y) < 200) {
                        // One dark pixel is enough for a tile, and the set holds each tile once.
                        // So the share measures how far the content spreads over the page, not how
                        // black it is.
                        if (y >= top && y < top + down * tile && x >= left &&
                            x < left + across * tile)
                            inked.insert({(x - left) / tile, (y - top) / tile});
                        // Between the room's bottom and the page number.
                        if (y > bottom + 1 && y < (kPageHeight - 18.5 * kMm) * scale)
                            ADD_FAILURE() << "ink below the room on page " << page;
                    }
            const double full = static_cast<double>(inked.size()) / (across * down);
            std::string kind = PageText(file, page);
            kind = kind.substr(0, kind.find('\n'));
            // On the teacher's pages the first line is the mark, the same on all of them. Their
            // title is the line after it; without this step they would all be one kind and only
            // the very last would be let off.
            if (kind.find("教師用") != std::string::npos || kind.find("For the teacher") == 0) {
                kind = PageText(file, page);
                kind = kind.substr(kind.find('\n') + 1);
                kind = kind.substr(0, kind.find('\n'));
            }
            pages.push_back({kind, {page, full}});
        }
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // Looks for the same title on any later page. Of the kinds A, A, B only the first page
            // is checked: the second is the last A, and B is the only one of its kind.
            const bool lastOfKind =
                std::none_of(pages.begin() + static_cast<long>(i) + 1, pages.end(),
                             [&](const auto& p) { return p.first == pages[i].first; });
            if (!lastOfKind) {
                EXPECT_GE(pages[i].second.full, 1.0 / 3)
                    << "page " << pages[i].second.page << " (" << pages[i].first << ")";
            }
        }
    }
}
