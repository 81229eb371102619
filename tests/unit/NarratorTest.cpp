// What the page tells a screen reader: the screen's new words, a run's
// outcome in the pupils' words, an arrow at a limit, and a description of
// the state that can be read again, at each of the program's key waits.
#include "narration/SimulationNarrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SimulationHarness.h"
#include "lesson/model/FigureNames.h"
#include "lesson/model/TableOutcome.h"
#include "lesson/model/TablePath.h"

namespace {

using namespace testing_support;

struct Heard {
    std::string said, description;
};

// What is said and described at each key wait.
std::vector<Heard> HeardAtEachWait(Program& p) {
    p.con.SetTimeOfDay("10:23:45");
    narration::SimulationNarrator narrator;
    std::vector<Heard> heard;
    p.con.SetIdleObserver([&] {
        narrator.Update(p.con);
        heard.push_back({narrator.Said(), narrator.Description()});
        p.con.SetTimeOfDay("10:24:06");
    });
    p.RunProgram();
    return heard;
}

std::vector<Heard> HeardAtEachWait(std::initializer_list<HeadlessConsole::Input> inputs) {
    Program p;
    p.WhenIdle(inputs);
    return HeardAtEachWait(p);
}

constexpr const char* kSizing = "矢印キーで大きさを変えて、リターンキーで玉を動かします。";
constexpr const char* kPrompt = "終了しますか。1 で終わり、9 でもう一度です。";
constexpr const char* kSettings = "速さ 速い、方眼 あり、軌跡 あり。";

constexpr const char* kWelcome =
    "玉突きシミュレーションです。矢印キーで大きさを変えて、リターンキーで玉を動かします"
    "（F10 で中断）。";

// Eleven lines of the screen, sentences cut at their ends: two sentences instead.
TEST(Narrator, TheStartScreenIsSaidInTwoSentences) {
    auto heard = HeardAtEachWait({});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].said, kWelcome);
    EXPECT_EQ(heard[0].description, std::string("横の長さ 1、縦の長さ 1。") + kSettings + kSizing);
}

TEST(Narrator, OnePassIsToldAndDescribed) {
    // Size 3 × 2, run, start over, size 4 × 4 with the trace off, run.
    auto heard = HeardAtEachWait({kRight, kRight, kUp, kReturn, Key("9"), kRight, kRight, kRight,
                                  kUp, kUp, kUp, PF(9), kReturn});
    ASSERT_EQ(heard.size(), 14u);
    EXPECT_EQ(heard[3].said, "横の長さ 3 縦の長さ 2");
    EXPECT_EQ(heard[3].description, std::string("横の長さ 3、縦の長さ 2。") + kSettings + kSizing);
    const std::string first = "左上の角に着きました。はね返り 3 回、通ったます目 6 こ。";
    // The walls in order, the outcome, no clock time, and what the prompt's 1 and 9 do.
    EXPECT_EQ(heard[4].said, "はね返ったかべは、上、右、下（上 1 回、右 1 回、下 1 回）。\n" +
                                 first + "\n" + kPrompt);
    EXPECT_EQ(heard[4].description,
              std::string("横の長さ 3、縦の長さ 2。") + kSettings + kPrompt + "前の結果: " + first);
    // Started over: the start screen said again, and the last outcome still there to be read.
    EXPECT_EQ(heard[5].said, kWelcome);
    EXPECT_EQ(heard[5].description,
              std::string("横の長さ 1、縦の長さ 1。") + kSettings + kSizing + "前の結果: " + first);
    EXPECT_EQ(heard[12].said, "軌跡をなしにしました。");
    EXPECT_EQ(heard[12].description, "横の長さ 4、縦の長さ 4。速さ 速い、方眼 あり、軌跡 なし。" +
                                         std::string(kSizing) + "前の結果: " + first);
    EXPECT_EQ(heard[13].said,
              "右上の角に着きました。はね返り 0 回、通ったます目 4 こ。\n" + std::string(kPrompt));
}

// Read at every call the program makes, as the page reads it at every present:
// after 9, nothing of the start screen is said halfway drawn.
TEST(Narrator, AStartScreenHalfDrawnSaysNothing) {
    Program p;
    p.WhenIdle({kReturn, Key("9")});
    narration::SimulationNarrator narrator;
    std::vector<std::string> said;
    p.con.SetObserver([&](console::Operation) {
        if (narrator.Update(p.con) && !narrator.Said().empty()) said.push_back(narrator.Said());
    });
    p.RunProgram();
    const auto prompt = std::find_if(said.begin(), said.end(), [](const std::string& s) {
        return s.find(kPrompt) != std::string::npos;
    });
    ASSERT_NE(prompt, said.end());
    ASSERT_NE(prompt + 1, said.end());
    EXPECT_EQ(prompt[1], kWelcome);
}

TEST(Narrator, AnArrowAtALimitSaysSo) {
    struct Case {
        const char* what;
        int width, height;
        HeadlessConsole::Input arrow;
        const char* said;
    };
    const Case cases[] = {
        {"→ at 9 across", 9, 1, kRight, "横の長さは 1 から 9 までです。"},
        {"← at 1 across", 1, 3, kLeft, "横の長さは 1 から 9 までです。"},
        {"↑ at 9 high", 2, 9, kUp, "縦の長さは 1 から 9 までです。"},
        {"↓ at 1 high", 4, 1, kDown, "縦の長さは 1 から 9 までです。"},
        {"→ below the limit", 8, 1, kRight, "横の長さ 9 縦の長さ 1"},
        {"↓ above the limit", 1, 2, kDown, "横の長さ 1 縦の長さ 1"},
    };
    for (const Case& c : cases) {
        Program p;
        p.SizeTo(c.width, c.height);
        p.con.WhenIdle(c.arrow);
        auto heard = HeardAtEachWait(p);
        ASSERT_FALSE(heard.empty()) << c.what;
        EXPECT_EQ(heard.back().said, c.said) << c.what;
    }
}

TEST(Narrator, ARunCutShortTellsNoOutcome) {
    struct Case {
        const char* what;
        int beepsBeforePF10;  // 0: in the sizing loop
    };
    const Case cases[] = {{"in the sizing loop", 0}, {"after the first bounce", 1}};
    for (const Case& c : cases) {
        Program p;
        p.SizeTo(3, 2);
        if (c.beepsBeforePF10 == 0) {
            p.con.WhenIdle(PF(10));
        } else {
            p.con.WhenIdle(kReturn);
            p.con.AtOperation(console::Operation::Beep, c.beepsBeforePF10, PF(10));
        }
        auto heard = HeardAtEachWait(p);
        ASSERT_FALSE(heard.empty()) << c.what;
        EXPECT_EQ(heard.back().said.find("着きました"), std::string::npos) << c.what;
        EXPECT_EQ(heard.back().description.find("前の結果"), std::string::npos) << c.what;
        EXPECT_NE(heard.back().said.find("終了しますか"), std::string::npos) << c.what;
        // A run stopped by F10 says so; F10 before any run has nothing to stop.
        EXPECT_EQ(heard.back().said.find("玉を止めました。") != std::string::npos,
                  c.beepsBeforePF10 > 0)
            << c.what;
    }
}

// The outcome said for a table of sizes, in figures worked out by hand, g
// being the sides' greatest common divisor: the right side when H/g is odd,
// the top when W/g is odd; W/g + H/g - 2 bounces; the squares their least
// common multiple.
TEST(Narrator, TheOutcomeSaysTheCornerTheBouncesAndTheSquares) {
    struct Case {
        int width, height;
        const char* said;
    };
    const Case cases[] = {
        {1, 1, "右上の角に着きました。はね返り 0 回、通ったます目 1 こ。"},
        // Traced by hand: (3, 3) top, (4, 2) right, (2, 0) bottom, (0, 2) left, (1, 3) top.
        {4, 3,
         "はね返ったかべは、上、右、下、左、上（上 2 回、右 1 回、下 1 回、左 1 回）。\n"
         "右下の角に着きました。はね返り 5 回、通ったます目 12 こ。"},
        {3, 2, "左上の角に着きました。はね返り 3 回、通ったます目 6 こ。"},
        {2, 9, "右下の角に着きました。はね返り 9 回、通ったます目 18 こ。"},
        {6, 4, "左上の角に着きました。はね返り 3 回、通ったます目 12 こ。"},
        {1, 9, "右上の角に着きました。はね返り 8 回、通ったます目 9 こ。"},
        {9, 8, "左上の角に着きました。はね返り 15 回、通ったます目 72 こ。"},
    };
    for (const Case& c : cases) {
        Program p;
        p.SizeTo(c.width, c.height);
        p.con.WhenIdle(kReturn);
        auto heard = HeardAtEachWait(p);
        ASSERT_FALSE(heard.empty());
        EXPECT_NE(heard.back().said.find(c.said), std::string::npos)
            << c.width << " × " << c.height << ": " << heard.back().said;
    }
}

// A slow run says each wall as the ball meets it, one sentence a bounce; a
// fast one says none. The narrator reads after every move, as the page does
// at its frames.
TEST(Narrator, ASlowRunSaysEachWallAsTheBallMeetsIt) {
    for (bool slow : {true, false}) {
        Program p;
        p.SizeTo(3, 2);
        if (slow) p.con.WhenIdle(PF(7));
        p.con.WhenIdle(kReturn);
        narration::SimulationNarrator narrator;
        std::vector<std::string> said;
        p.con.SetObserver([&](console::Operation op) {
            if (op != console::Operation::Circle) return;
            narrator.Update(p.con);
            if (!narrator.Said().empty()) said.push_back(narrator.Said());
        });
        p.con.SetIdleObserver([&] { narrator.Update(p.con); });
        p.RunProgram();
        std::vector<std::string> walls;
        for (const std::string& s : said)
            if (s.size() < 40 && s.find("のかべ。") != std::string::npos) walls.push_back(s);
        const std::vector<std::string> expected =
            slow ? std::vector<std::string>{"上のかべ。", "右のかべ。", "下のかべ。"}
                 : std::vector<std::string>{};
        EXPECT_EQ(walls, expected)
            << (slow ? "slow" : "fast") << ": " << testing::PrintToString(said);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front(), "玉が動いています。") << (slow ? "slow" : "fast");
    }
}

// The path so far, as asked for at any moment: nothing before a run; in a
// run, fast or slow, how many bounces so far and their walls; at the end the
// whole path with the outcome; cut short by F10, the bounces met and that
// the ball was stopped.
TEST(Narrator, ThePathSoFarIsThereWhenAskedFor) {
    {
        Program p;
        p.SizeTo(3, 2);
        narration::SimulationNarrator narrator;
        std::vector<std::string> paths;
        p.con.SetObserver([&](console::Operation op) {
            if (op != console::Operation::Circle) return;
            narrator.Update(p.con);
            if (paths.empty() || paths.back() != narrator.Path()) paths.push_back(narrator.Path());
        });
        p.con.SetIdleObserver([&] {
            narrator.Update(p.con);
            if (paths.empty() || paths.back() != narrator.Path()) paths.push_back(narrator.Path());
        });
        p.con.WhenIdle(kReturn);
        p.RunProgram();
        const std::vector<std::string> expected = {
            "まだ玉は動いていません。",
            "玉はまだはね返っていません。",
            "ここまでに 1 回はね返りました（上）。\n上のかべ",
            "ここまでに 2 回はね返りました（上、右）。\n上のかべ\n右のかべ",
            "ここまでに 3 回はね返りました（上、右、下）。\n上のかべ\n右のかべ\n下のかべ",
            "はね返ったかべは、上、右、下（上 1 回、右 1 回、下 1 回）。"
            "左上の角に着きました。はね返り 3 回、通ったます目 6 "
            "こ。\n上のかべ\n右のかべ\n下のかべ",
        };
        EXPECT_EQ(paths, expected) << testing::PrintToString(paths);
    }
    {
        Program p;
        p.SizeTo(3, 2);
        p.con.WhenIdle(kReturn);
        // At the second beep, the first (the top wall's) heard.
        p.con.AtOperation(console::Operation::Beep, 2, PF(10));
        narration::SimulationNarrator narrator;
        p.con.SetObserver([&](console::Operation) { narrator.Update(p.con); });
        p.con.SetIdleObserver([&] { narrator.Update(p.con); });
        p.RunProgram();
        EXPECT_EQ(narrator.Path(), "ここまでに 1 回はね返りました（上）。玉を止めました。\n上のかべ");
    }
}

// Every table the program can size, against the answer key's figures.
TEST(Narrator, EveryTableTellsTheAnswerKeysOutcome) {
    for (const lesson::TableOutcome& t : lesson::EveryTableOnTheProgram()) {
        Program p;
        p.SizeTo(t.width, t.height);
        p.con.WhenIdle(kReturn);
        auto heard = HeardAtEachWait(p);
        const std::string expected =
            lesson::CornerName(t.corner, words::FigureWordsIn(lesson::Language::Japanese)) +
            "の角に着きました。はね返り " + std::to_string(t.bounces.size()) +
            " 回、通ったます目 " + std::to_string(t.squares) + " こ。";
        ASSERT_FALSE(heard.empty());
        EXPECT_NE(heard.back().said.find(expected), std::string::npos)
            << t.width << " × " << t.height << ": " << heard.back().said;
    }
}

}  // namespace
