// The pack the page makes and the pack the command line writes are one
// pack: for a table of sets, each sheet of the page's renderer holds the
// words and figures of the PDF's page, in the same order, line breaks and
// spaces aside; and every figure has its words for a screen reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ShellOutput.h"
#include "WrittenPack.h"
#include "lesson/html/HtmlPack.h"
#include "lesson/model/LessonTables.h"

namespace {

using lesson::Language;
using lesson::Pack;
using lesson::TableOutcome;
using testing_support::Shell;

// The text, without tags, entities decoded, and no space of any kind.
std::string Bare(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            i = text.find('>', i) + 1;
            continue;
        }
        if (text[i] == '&') {
            const std::size_t end = text.find(';', i);
            const std::string entity = text.substr(i, end - i + 1);
            out += entity == "&amp;" ? "&" : entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : "\"";
            i = end + 1;
            continue;
        }
        if (static_cast<unsigned char>(text[i]) <= ' ') {
            ++i;
            continue;
        }
        // No-break space, word joiner, zero-width space, the wide space.
        bool skipped = false;
        for (const char* invisible : {"\u00A0", "\u2060", "\u200B", "\u3000"})
            if (text.compare(i, std::strlen(invisible), invisible) == 0) {
                i += std::strlen(invisible);
                skipped = true;
            }
        if (!skipped) out += text[i++];
    }
    return out;
}

std::vector<TableOutcome> Tables(const std::vector<std::pair<int, int>>& sizes) {
    std::vector<TableOutcome> tables;
    for (auto [w, h] : sizes) tables.push_back(lesson::Describe(lesson::ModelPath(w, h)));
    return tables;
}

TEST(HtmlPack, HoldsThePdfsWordsPageByPage) {
    struct Case {
        const char* name;
        std::vector<TableOutcome> tables;
        Language language;
        Pack pack;
    };
    const Case cases[] = {
        {"default", lesson::DefaultWorksheetTables(), Language::Japanese, Pack::Teacher},
        {"default pupils'", lesson::DefaultWorksheetTables(), Language::Japanese, Pack::Pupils},
        {"all 81", lesson::EveryTableOnTheProgram(), Language::Japanese, Pack::Teacher},
        {"2x11 13x5 3x2 1x1 6x4", Tables({{2, 11}, {13, 5}, {3, 2}, {1, 1}, {6, 4}}),
         Language::Japanese, Pack::Teacher},
        {"English", lesson::DefaultWorksheetTables(), Language::English, Pack::Teacher},
    };
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = lesson::document::LessonPack(c.pack, c.tables, every, c.language);
        const std::string html = lesson::html::SheetsOf(document);
        std::vector<std::string> sheets;
        const std::string open = "<section class=\"sheet\"";
        for (std::size_t at = html.find(open); at != std::string::npos;) {
            const std::size_t next = html.find(open, at + 1);
            std::string sheet = html.substr(at, next == std::string::npos ? next : next - at);
            // A figure's words for a screen reader are no words of the page.
            for (std::size_t label = sheet.find(" aria-label=\""); label != std::string::npos;
                 label = sheet.find(" aria-label=\"", label))
                sheet.erase(label, sheet.find('"', label + 13) + 1 - label);
            sheets.push_back(Bare(sheet));
            at = next;
        }
        const std::string file = ::testing::TempDir() + "html-pack.pdf";
        ASSERT_EQ(testing_support::WriteLessonPack(file, c.pack, c.tables, every, c.language), "");
        const int pages = std::stoi(Shell("pdfinfo '" + file + "' | sed -n 's/^Pages: *//p'"));
        ASSERT_EQ(static_cast<int>(sheets.size()), pages);
        for (int page = 1; page <= pages; ++page) {
            const std::string n = std::to_string(page);
            const std::string pdf =
                Bare(Shell("pdftotext -raw -f " + n + " -l " + n + " '" + file + "' -"));
            const std::string& sheet = sheets[static_cast<std::size_t>(page - 1)];
            std::size_t differ = 0;
            while (differ < sheet.size() && differ < pdf.size() && sheet[differ] == pdf[differ])
                ++differ;
            differ -= std::min<std::size_t>(differ, 30);
            EXPECT_TRUE(sheet == pdf) << "page " << page << ": the page shows\n"
                                      << sheet.substr(differ, 90) << "\nwhere the PDF has\n"
                                      << pdf.substr(differ, 90);
        }
    }
}

TEST(HtmlPack, EveryFigureHasItsWords) {
    const auto document =
        lesson::document::LessonPack(Pack::Teacher, lesson::DefaultWorksheetTables(),
                                     lesson::EveryTableOnTheProgram(), Language::Japanese);
    const std::string html = lesson::html::SheetsOf(document);
    int figures = 0;
    for (std::size_t at = html.find("role=\"img\""); at != std::string::npos;
         at = html.find("role=\"img\"", at + 1)) {
        ++figures;
        const std::size_t label = html.find("aria-label=\"", at);
        ASSERT_NE(label, std::string::npos);
        EXPECT_GT(html.find('"', label + 12) - label - 12, 3u) << html.substr(at, 120);
    }
    // The answers' pictures say the path: 3 × 2 bounces off the top, the right, the bottom.
    EXPECT_NE(html.find("aria-label=\"3 × 2: はね返ったかべは、上、右、下"), std::string::npos);
    EXPECT_GT(figures, 12);
}

}  // namespace
