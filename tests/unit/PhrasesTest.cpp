// Where the packs' Japanese lines may break: BudouX's phrases (as its own
// parser finds them in these sentences), never inside the packs' own words,
// never at the spaces around figures; English left as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/document/Clauses.h"
#include "lesson/document/Phrases.h"

namespace {

std::vector<std::string> Split(const std::string& text, const std::vector<std::size_t>& starts) {
    std::vector<std::string> phrases;
    std::size_t from = 0;
    for (std::size_t start : starts) {
        phrases.push_back(text.substr(from, start - from));
        from = start;
    }
    phrases.push_back(text.substr(from));
    return phrases;
}

TEST(Phrases, AsBudouXFindsThem) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"玉突きシミュレーションで確かめる。", {"玉突きシミュレーションで", "確かめる。"}},
        {"横とたての最小公倍数をくらべましょう。",
         {"横と", "たての", "最小公倍数を", "くらべましょう。"}},
        {"グループに分けた台をプログラムで調べ、地図のらんに記号を書く。",
         {"グループに", "分けた", "台を", "プログラムで", "調べ、", "地図のらんに", "記号を",
          "書く。"}},
        {"", {""}},
    };
    for (const auto& [text, phrases] : cases)
        EXPECT_EQ(Split(text, lesson::document::PhraseStarts(text)), phrases) << text;
}

TEST(Clauses, MarkPhrasesButKeepThePacksWordsAndFiguresWhole) {
    const std::pair<const char*, const char*> cases[] = {
        // BudouX alone would break は|ね返り.
        {"はね返り回数に 2 をたすと、和になります。",
         "はね返り回数に\u00A0|2\u00A0を|たすと、|和に|なります。"},
        {"端末を配り、玉突きシミュレーションを開く。",
         "端末を|配り、|玉突き|シミュレーションを|開く。"},
        {"☆ 思・判・表: 説明している。", "☆\u00A0思・判・表:\u00A0|説明している。"},
        {"Words we use", "Words we use"},
        {"玉突きシミュレーション installed from tamatsuki.msi",
         "玉突きシミュレーション installed from tamatsuki.msi"},
        {"既に|印のある文。", "既に|印のある文。"},
    };
    for (const auto& [text, marked] : cases) EXPECT_EQ(lesson::document::Clauses(text), marked);
}

}  // namespace
