// What a screen reader and a PDF viewer learn of a lesson pack beyond its
// pages: a title of its own, the language, the outline of its sections, and
// a tagged structure with a heading for each page. Read back with qpdf and
// poppler's pdfinfo.
#define POINTERHOLDER_TRANSITION 4
#include <gtest/gtest.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShellOutput.h"
#include "WrittenPack.h"
#include "lesson/model/LessonTables.h"
#include "lesson/model/TablePath.h"

namespace {

using lesson::Language;
using lesson::Pack;
using lesson::TableOutcome;

using testing_support::Shell;

// The value of a line "Name:   value" of pdfinfo.
std::string Info(const std::string& file, const std::string& name, const char* option = "") {
    // The path is quoted for the shell, so a temporary directory with spaces in its name still
    // works.
    const std::string info = Shell(std::string("pdfinfo ") + option + " '" + file + "'");
    const std::size_t at = info.find(name + ":");
    if (at == std::string::npos) return "";
    // Only spaces are skipped, not the line's end, so a label with no value gives "" and not the
    // text of the next line.
    const std::size_t begin = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(begin, info.find('\n', begin) - begin);
}

struct Written {
    std::string file, title, language, xmp;
    std::vector<std::string> outline;
    bool titleShown = false;
};

Written Read(const std::string& file) {
    Written w{file, Info(file, "Title"), "", "", {}, false};
    QPDF pdf;
    pdf.processFile(file.c_str());
    QPDFObjectHandle catalog = pdf.getRoot();
    if (catalog.getKey("/Lang").isString()) w.language = catalog.getKey("/Lang").getUTF8Value();
    if (catalog.getKey("/Metadata").isStream()) {
        const auto data = catalog.getKey("/Metadata").getStreamData();
        w.xmp.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    QPDFObjectHandle preferences = catalog.getKey("/ViewerPreferences");
    w.titleShown = preferences.isDictionary() && preferences.getKey("/DisplayDocTitle").isBool() &&
                   preferences.getKey("/DisplayDocTitle").getBoolValue();
    QPDFOutlineDocumentHelper outlines(pdf);
    for (QPDFOutlineObjectHelper& item : outlines.getTopLevelOutlines())
        w.outline.push_back(item.getTitle());
    return w;
}

TEST(PdfStructure, EachPackHasItsOwnTitleItsLanguageAnOutlineAndTags) {
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    std::vector<TableOutcome> two;
    for (auto [w, h] : {std::pair{4, 6}, {12, 8}})
        two.push_back(lesson::Describe(lesson::ModelPath(w, h)));
    struct Case {
        const char* name;
        Pack pack;
        std::vector<TableOutcome> tables;
        Language language;
        const char* lang;
        std::vector<std::string> outline;
    };
    // A section for each lesson's pages.
    const std::vector<std::string> pupilsJa{"1 時間目: 予想して、確かめよう",
                                            "2 時間目: 通ったます目のきまり",
                                            "3 時間目: 着く角のきまり"};
    // The plan first, then the pupils' pages, then the answers and the notes.
    std::vector<std::string> teacherJa{"学習指導案 (3 時間)", "授業の準備"};
    teacherJa.insert(teacherJa.end(), pupilsJa.begin(), pupilsJa.end());
    for (const char* s :
         {"答え", "答え: 着いた角の地図", "結果の表", "先生用メモ: きまりとそのわけ", "発展"})
        teacherJa.push_back(s);
    const Case cases[] = {
        {"pupils-ja.pdf", Pack::Pupils, lesson::DefaultWorksheetTables(), Language::Japanese, "ja",
         pupilsJa},
        {"teacher-ja.pdf", Pack::Teacher, lesson::DefaultWorksheetTables(), Language::Japanese,
         "ja", teacherJa},
        {"teacher-two-ja.pdf", Pack::Teacher, two, Language::Japanese, "ja", teacherJa},
        {"teacher-en.pdf",
         Pack::Teacher,
         lesson::DefaultWorksheetTables(),
         Language::English,
         "en",
         {}},
    };
    std::set<std::string> titles;
    for (const Case& c : cases) {
        const std::string file = ::testing::TempDir() + c.name;
        ASSERT_EQ(testing_support::WriteLessonPack(file, c.pack, c.tables, every, c.language), "");
        const Written w = Read(file);
        EXPECT_TRUE(titles.insert(w.title).second) << c.name << ": the title " << w.title;
        const std::size_t shown = lesson::WithSameShapePair(c.tables).size();
        EXPECT_NE(w.title.find(std::to_string(shown)), std::string::npos)
            << c.name << ": the title " << w.title << " names its tables";
        EXPECT_EQ(w.language, c.lang) << c.name;
        // The same title and language in the XMP metadata.
        EXPECT_NE(w.xmp.find("<rdf:li xml:lang=\"x-default\">" + w.title + "</rdf:li>"),
                  std::string::npos)
            << c.name << ": " << w.xmp;
        EXPECT_NE(w.xmp.find("<dc:language><rdf:Bag><rdf:li>" + std::string(c.lang) + "</rdf:li>"),
                  std::string::npos)
            << c.name;
        EXPECT_TRUE(w.titleShown) << c.name;
        if (!c.outline.empty()) {
            EXPECT_EQ(w.outline, c.outline) << c.name;
        }
        EXPECT_EQ(w.outline.size(), c.pack == Pack::Teacher ? 10u : 3u) << c.name;
        EXPECT_EQ(Info(file, "Tagged"), "yes") << c.name;
        // A document of sections, a page each, each under its heading.
        const std::string structure = Shell("pdfinfo -struct '" + file + "' 2>&1");
        auto count = [&](const std::string& line) {
            std::size_t n = 0;
            for (std::size_t at = structure.find(line); at != std::string::npos;
                 at = structure.find(line, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(structure.rfind("Document\n  Sect\n", 0), 0u) << c.name;
        EXPECT_EQ(count("\n  Sect\n"), static_cast<std::size_t>(std::stoi(Info(file, "Pages"))));
        EXPECT_EQ(count("\n    H1"), count("\n  Sect\n")) << c.name;
        EXPECT_EQ(structure.find("Syntax Warning"), std::string::npos) << c.name;
    }
}

}  // namespace

namespace {

// The structure's elements of one kind, in order: their /Alt, "" where none.
void Collect(QPDFObjectHandle node, const std::string& kind, std::vector<std::string>& found) {
    if (node.isArray()) {
        for (int i = 0; i < node.getArrayNItems(); ++i) Collect(node.getArrayItem(i), kind, found);
        return;
    }
    if (!node.isDictionary()) return;
    if (node.getKey("/S").isName() && node.getKey("/S").getName() == kind)
        found.push_back(node.getKey("/Alt").isString() ? node.getKey("/Alt").getUTF8Value() : "");
    if (node.hasKey("/K")) Collect(node.getKey("/K"), kind, found);
}

}  // namespace

// A screen reader meets each picture as a figure with its words, the blank
// tables by their sides, the answers by their paths, the maps by what they
// show; and the record and the other forms as tables of rows and cells.
TEST(PdfStructure, FiguresHaveTheirWordsAndFormsAreTables) {
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    const std::string file = ::testing::TempDir() + "figures.pdf";
    const auto tables = lesson::DefaultWorksheetTables();
    ASSERT_EQ(
        testing_support::WriteLessonPack(file, Pack::Teacher, tables, every, Language::Japanese),
        "");
    QPDF pdf;
    pdf.processFile(file.c_str());
    const QPDFObjectHandle root = pdf.getRoot().getKey("/StructTreeRoot");
    std::vector<std::string> figures, forms, cells;
    Collect(root, "/Figure", figures);
    Collect(root, "/Table", forms);
    Collect(root, "/TD", cells);
    // The example, six blank tables, six answers, the pupils' map, the board
    // map's two halves and the filled map.
    EXPECT_EQ(figures.size(), 1u + 6 + 6 + 1 + 2 + 1);
    for (const std::string& words : figures)
        EXPECT_GT(words.size(), 6u) << "a figure without words";
    auto has = [&](const std::string& words) {
        return std::find(figures.begin(), figures.end(), words) != figures.end();
    };
    EXPECT_TRUE(has("3 × 2 は、横 3 ます、たて 2 ますの台です。"));
    EXPECT_TRUE(
        has("3 × 2: はね返ったかべは、上、右、下（上 1 回、右 1 回、下 1 回）。"
            "左上の角に着きました。はね返り 3 回、通ったます目 6 こ。"));
    // The record, the family 3 × □ and the sorting, with their given cells.
    EXPECT_GE(forms.size(), 3u);
    EXPECT_GE(cells.size(), 6u * 2 + 9);
    // The filled map says which tables reach each corner: all 81 of them.
    const std::string& filled = figures.back();
    std::size_t named = 0;
    for (std::size_t at = filled.find(" × "); at != std::string::npos;
         at = filled.find(" × ", at + 1))
        ++named;
    EXPECT_NE(filled.find("右上に着くのは"), std::string::npos) << filled;
    EXPECT_NE(filled.find("左上に着くのは"), std::string::npos) << filled;
    EXPECT_NE(filled.find("右下に着くのは"), std::string::npos) << filled;
    EXPECT_EQ(named, 2u + 81) << filled;  // the hint's 1 × 1 and 9 × 9, then every table
}

namespace {

// Every table of the structure under the node, as its rows' cells: "TH:Column", "TH:Row", "TD".
void Tables(QPDFObjectHandle node, std::vector<std::vector<std::vector<std::string>>>& found) {
    if (node.isArray()) {
        for (QPDFObjectHandle kid : node.getArrayAsVector()) Tables(kid, found);
        return;
    }
    if (!node.isDictionary()) return;
    auto kind = [](QPDFObjectHandle n) {
        return n.isDictionary() && n.getKey("/S").isName() ? n.getKey("/S").getName() : "";
    };
    auto kids = [](QPDFObjectHandle n) {
        QPDFObjectHandle k = n.getKey("/K");
        return k.isArray() ? k.getArrayAsVector() : std::vector<QPDFObjectHandle>{k};
    };
    if (kind(node) == "/Table") {
        auto& table = found.emplace_back();
        for (QPDFObjectHandle row : kids(node)) {
            if (kind(row) != "/TR") continue;
            auto& cells = table.emplace_back();
            for (QPDFObjectHandle cell : kids(row)) {
                std::string name = kind(cell).substr(1);
                if (name == "TH" && cell.getKey("/A").isDictionary() &&
                    cell.getKey("/A").getKey("/Scope").isName())
                    name += ":" + cell.getKey("/A").getKey("/Scope").getName().substr(1);
                cells.push_back(name);
            }
        }
        return;
    }
    if (node.hasKey("/K")) Tables(node.getKey("/K"), found);
}

}  // namespace

// Every table a screen reader meets in the packs is a table: the results, the
// plan's, the groups, the record, 3 × □, the sorting and 考えよう; every row
// with all its cells, empty ones too, and every head cell with its scope.
TEST(PdfStructure, EveryTableIsATableOfWholeRows) {
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    for (const auto& tables : {lesson::DefaultWorksheetTables(), every})
        for (Language language : {Language::Japanese, Language::English}) {
            const std::string file = ::testing::TempDir() + "tables.pdf";
            ASSERT_EQ(
                testing_support::WriteLessonPack(file, Pack::Teacher, tables, every, language), "");
            QPDF pdf;
            pdf.processFile(file.c_str());
            std::vector<std::vector<std::vector<std::string>>> found;
            Tables(pdf.getRoot().getKey("/StructTreeRoot"), found);
            std::size_t results = 0;
            for (const auto& table : found) {
                ASSERT_FALSE(table.empty());
                for (const auto& row : table) {
                    EXPECT_EQ(row.size(), table.front().size()) << "a row that lacks cells";
                    for (const std::string& cell : row)
                        EXPECT_TRUE(cell == "TD" || cell == "TH:Column" || cell == "TH:Row")
                            << cell;
                }
                results += table.front() == std::vector<std::string>(9, "TH:Column");
            }
            // The plan's tables, the groups, the forms and the results, at the least.
            EXPECT_GE(found.size(), 3u + 1 + 4 + 1);
            EXPECT_GE(results, 1u) << "the results are no table";
        }
}

// The pupils' pages' boxes open with headings a screen reader can move by
// (ことばの約束, each lesson's ふり返り, the map's legend and rule); English
// figures' words are sentences apart.
TEST(PdfStructure, BoxesHaveHeadingsAndWordsAreSentences) {
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    for (Language language : {Language::Japanese, Language::English}) {
        const std::string file = ::testing::TempDir() + "headings.pdf";
        ASSERT_EQ(testing_support::WriteLessonPack(
                      file, Pack::Pupils, lesson::DefaultWorksheetTables(), every, language),
                  "");
        QPDF pdf;
        pdf.processFile(file.c_str());
        const QPDFObjectHandle root = pdf.getRoot().getKey("/StructTreeRoot");
        std::vector<std::string> headings, figures;
        Collect(root, "/H2", headings);
        Collect(root, "/Figure", figures);
        EXPECT_GE(headings.size(), 1u + 3 + 2);
        for (const std::string& words : figures)
            for (std::size_t i = 1; i < words.size(); ++i)
                EXPECT_FALSE((words[i - 1] == '.' || words[i - 1] == ')') && std::isupper(words[i]))
                    << words;
    }
}

namespace {

// The characters of a text but its spaces, sorted: what is read, in any order.
std::vector<std::string> CharactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        std::string character = text.substr(i, length);
        i += length;
        // pdftotext prints an ideographic space as a plain one.
        if (character == "\u00A0" || character == "\u3000" || (length == 1 && std::isspace(lead)))
            continue;
        characters.push_back(std::move(character));
    }
    std::sort(characters.begin(), characters.end());
    return characters;
}

// The words of every element of the structure, as pdfinfo prints them quoted.
std::string StructureText(const std::string& file) {
    const std::string printed = Shell("pdfinfo -struct-text '" + file + "'");
    std::string words;
    for (std::size_t at = 0; at < printed.size();) {
        const std::size_t end = printed.find('\n', at);
        std::string line = printed.substr(at, end - at);
        at = end == std::string::npos ? printed.size() : end + 1;
        const std::size_t open = line.find('"');
        if (open != std::string::npos && line.size() > open + 1 && line.back() == '"')
            words += line.substr(open + 1, line.size() - open - 2) + "\n";
    }
    return words;
}

// What a page paints outside any marked content: neither in the structure
// nor an artifact. Counted by operator.
class UnmarkedPaint : public QPDFObjectHandle::TokenFilter {
  public:
    void handleToken(QPDFTokenizer::Token const& token) override {
        if (token.getType() != QPDFTokenizer::tt_word) return;
        const std::string& op = token.getValue();
        if (op == "BDC" || op == "BMC") ++depth_;
        if (op == "EMC") --depth_;
        static const std::set<std::string> kPaints{"S",  "s",  "f",  "F", "f*", "B",  "B*", "b",
                                                   "b*", "Tj", "TJ", "'", "\"", "Do", "sh"};
        if (depth_ == 0 && kPaints.count(op)) ++unmarked[op];
        if (depth_ < 0) ++unmarked["EMC without its start"];
    }
    std::map<std::string, int> unmarked;

  private:
    int depth_ = 0;
};

}  // namespace

// A screen reader that follows the structure reads every word the page
// shows, not the first character or the first line of each element, and
// passes over every rule and frame, each marked an artifact; the fonts
// carry their characters; the pack says it is PDF/UA.
TEST(PdfStructure, EveryWordIsInTheStructureAndEveryOtherMarkAnArtifact) {
    const std::vector<TableOutcome> every = lesson::EveryTableOnTheProgram();
    std::vector<TableOutcome> large;
    for (auto [w, h] : {std::pair{20, 20}, {3, 5}, {12, 8}})
        large.push_back(lesson::Describe(lesson::ModelPath(w, h)));
    struct Case {
        Pack pack;
        std::vector<TableOutcome> tables;
    };
    const Case cases[] = {{Pack::Teacher, lesson::DefaultWorksheetTables()},
                          {Pack::Pupils, large},
                          {Pack::Teacher, every}};
    for (const Case& c : cases)
        for (Language language : {Language::Japanese, Language::English}) {
            const std::string file = ::testing::TempDir() + "words.pdf";
            ASSERT_EQ(testing_support::WriteLessonPack(file, c.pack, c.tables, every, language),
                      "");
            const std::vector<std::string> shown =
                CharactersOf(Shell("pdftotext '" + file + "' -"));
            const std::vector<std::string> read = CharactersOf(StructureText(file));
            ASSERT_GT(shown.size(), 1000u);
            EXPECT_EQ(read.size(), shown.size()) << c.tables.size() << " tables";
            EXPECT_TRUE(read == shown) << c.tables.size() << " tables";
            QPDF pdf;
            pdf.processFile(file.c_str());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
                UnmarkedPaint unmarked;
                page.filterContents(&unmarked);
                EXPECT_TRUE(unmarked.unmarked.empty())
                    << c.tables.size() << " tables: " << unmarked.unmarked.begin()->first << " × "
                    << unmarked.unmarked.begin()->second;
            }
            QPDFObjectHandle marked = pdf.getRoot().getKey("/MarkInfo");
            EXPECT_TRUE(marked.isDictionary() && marked.getKey("/Marked").isBool() &&
                        marked.getKey("/Marked").getBoolValue());
            const auto metadata = pdf.getRoot().getKey("/Metadata").getStreamData();
            const std::string xmp(reinterpret_cast<const char*>(metadata->getBuffer()),
                                  metadata->getSize());
            EXPECT_NE(xmp.find("<pdfuaid:part>1</pdfuaid:part>"), std::string::npos) << xmp;
            // Every font embedded, with the characters of its glyphs.
            const std::string fonts = Shell("pdffonts '" + file + "'");
            std::size_t listed = 0;
            for (std::size_t at = fonts.find('\n', fonts.find("---"));
                 at != std::string::npos && at + 1 < fonts.size(); at = fonts.find('\n', at + 1)) {
                const std::string line = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
                if (line.empty()) continue;
                ++listed;
                EXPECT_NE(line.find(" yes yes yes "), std::string::npos) << line;
            }
            EXPECT_GE(listed, 2u) << fonts;
        }
}
