// What a screen reader is told: what is new on the screen at each of the
// program's key waits, in UTF-8, read from the text grid and the graphics texts.
#include "console/ScreenWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimulationHarness.h"

namespace {

using namespace testing_support;

// What the words say at each key wait, "" where nothing new was said.
std::vector<std::string> SaidAtEachWait(std::initializer_list<HeadlessConsole::Input> inputs) {
    Program p;
    p.con.SetTimeOfDay("10:23:45");
    p.WhenIdle(inputs);
    console::ScreenWords words;
    std::vector<std::string> said;
    p.con.SetIdleObserver([&] {
        said.push_back(words.Update(p.con) ? words.NewLines() : "");
        p.con.SetTimeOfDay("10:24:06");
    });
    p.RunProgram();
    return said;
}

TEST(ScreenWords, TheStartScreenIsReadWholeWithoutItsRulesOrHeadingsAwaitingValues) {
    auto said = SaidAtEachWait({});
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0],
              "横の長さ 1 縦の長さ 1\n"
              "玉突きシミュレ－ション\n"
              "↑→キ－を使って、\n"
              "長方形の大きさを変えましょう。\n"
              "大きさが決まったら、\n"
              "リタ－ンキ－を押して下さい。\n"
              "速さ 速い （PF7で変更）\n"
              "方眼 あり （PF8で変更）\n"
              "軌跡 あり （PF9で変更）\n"
              "中断する時は、\n"
              "ＰＦ１０を押してください。\n"
              "By N.Kirove & D.Umbal");
}

TEST(ScreenWords, EachChangeIsSaidOnceAndAlone) {
    struct Case {
        const char* what;
        std::initializer_list<HeadlessConsole::Input> inputs;
        std::vector<std::string> afterTheStartScreen;
    };
    const Case cases[] = {
        {"the size as it grows",
         {kRight, kRight, kUp},
         {"横の長さ 2 縦の長さ 1", "横の長さ 3 縦の長さ 1", "横の長さ 3 縦の長さ 2"}},
        {"an ignored key says nothing", {Key("x")}, {""}},
        {"the settings as they change",
         {PF(7), PF(8), PF(9), PF(7)},
         {"速さ 遅い （PF7で変更）", "方眼 なし （PF8で変更）", "軌跡 なし （PF9で変更）",
          "速さ 速い （PF7で変更）"}},
        {"the times with their headings and the prompt",
         {kReturn},
         {"開始時刻 10:24:06\n終了時刻 10:24:06\n終了しますか。（Ｙ＝１，Ｎ＝９）"}},
        {"PF10 in the sizing loop",
         {PF(10)},
         {"終了時刻 10:24:06\n終了しますか。（Ｙ＝１，Ｎ＝９）"}},
    };
    for (const Case& c : cases) {
        auto said = SaidAtEachWait(c.inputs);
        ASSERT_FALSE(said.empty()) << c.what;
        said.erase(said.begin());
        EXPECT_EQ(said, c.afterTheStartScreen) << c.what;
    }
}

TEST(ScreenWords, StartingOverSaysWhatTheNewStartScreenChanged) {
    auto said = SaidAtEachWait({kRight, kReturn, Key("9")});
    ASSERT_EQ(said.size(), 4u);
    // The times and the prompt are gone; the size is 1 × 1 again.
    EXPECT_EQ(said[3], "横の長さ 1 縦の長さ 1");
}

}  // namespace
