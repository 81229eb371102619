// The teacher's pack maker of the page: the tables as typed, a language and
// a pack, and back the pack's sheets, or the one sentence that says what is
// wrong with what was typed. Built by emscripten alone.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "lesson/document/PackDocument.h"
#include "lesson/html/HtmlPack.h"
#include "lesson/model/LessonTables.h"
#include "lesson/model/TablePath.h"
#include "lesson/model/TableSizes.h"

// "ok\n" and the sheets, or "error\n" and the sentence; the caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* tamatsuki_make_pack(const char* typed, int english,
                                                          int teacher) {
    const lesson::Language language =
        english ? lesson::Language::English : lesson::Language::Japanese;
    const lesson::TypedTables read = lesson::ReadTypedTables(typed, language);
    std::string answer;
    if (!read.error.empty()) {
        answer = "error\n" + read.error;
    } else {
        std::vector<lesson::TableOutcome> tables;
        for (auto [width, height] : read.sizes)
            tables.push_back(lesson::Describe(lesson::ModelPath(width, height)));
        if (tables.empty()) tables = lesson::DefaultWorksheetTables();
        answer = "ok\n" + lesson::html::SheetsOf(lesson::document::LessonPack(
                              teacher ? lesson::Pack::Teacher : lesson::Pack::Pupils, tables,
                              lesson::EveryTableOnTheProgram(), language));
    }
    char* out = static_cast<char*>(std::malloc(answer.size() + 1));
    if (out) std::memcpy(out, answer.c_str(), answer.size() + 1);
    return out;
}
