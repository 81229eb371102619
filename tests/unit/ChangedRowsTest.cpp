// What a backend presents: the rows that changed since the last frame, all of
// them at first, none of an unchanged screen.
#include "console/ChangedRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using console::ChangedRows;

TEST(ChangedRows, OnlyTheRowsThatChanged) {
    constexpr int kWidth = 8, kHeight = 12;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> touched;  // (x, y) set to a new colour
        int first, end;
    };
    const Case cases[] = {
        {"an unchanged frame presents nothing", {}, 0, 0},
        {"one pixel, one row", {{3, 5}}, 5, 6},
        {"the first and last row span the frame", {{0, 0}, {7, 11}}, 0, 12},
        {"two rows apart, and the rows between", {{1, 3}, {6, 9}}, 3, 10},
        {"the same again: nothing", {{1, 3}, {6, 9}}, 0, 0},
    };
    std::vector<std::uint32_t> frame(kWidth * kHeight, 0xFF000000);
    ChangedRows rows;
    const auto whole = rows.Update(frame.data(), kWidth, kHeight);
    EXPECT_EQ(whole.first, 0) << "the first frame is changed whole";
    EXPECT_EQ(whole.end, kHeight);
    std::uint32_t colour = 0xFF000001;
    for (const Case& c : cases) {
        // "The same again" sets the colour the pixels already have.
        if (std::string(c.what).find("same again") == std::string::npos) ++colour;
        for (auto [x, y] : c.touched) frame[y * kWidth + x] = colour;
        const auto changed = rows.Update(frame.data(), kWidth, kHeight);
        EXPECT_EQ(changed.Empty(), c.first == c.end) << c.what;
        if (!changed.Empty()) {
            EXPECT_EQ(changed.first, c.first) << c.what;
            EXPECT_EQ(changed.end, c.end) << c.what;
        }
    }
    rows.Reset();
    EXPECT_EQ(rows.Update(frame.data(), kWidth, kHeight).end, kHeight) << "after Reset, whole";
    EXPECT_EQ(rows.Update(frame.data(), kWidth, kHeight / 2).end, kHeight / 2)
        << "another size, whole";
}

// A backend that knows which rows were drawn on compares those alone, and a
// change elsewhere waits for the call that names its rows.
TEST(ChangedRows, OnlyTheCandidateRowsAreCompared) {
    constexpr int kWidth = 5, kHeight = 12;
    std::vector<std::uint32_t> frame(kWidth * kHeight, 0xFF000000);
    ChangedRows rows;
    rows.Update(frame.data(), kWidth, kHeight, {4, 6});
    frame[2 * kWidth + 4] = frame[9 * kWidth] = 0xFFFFFFFF;
    const auto upper = rows.Update(frame.data(), kWidth, kHeight, {0, 5});
    EXPECT_EQ(upper.first, 2);
    EXPECT_EQ(upper.end, 3);
    const auto lower = rows.Update(frame.data(), kWidth, kHeight, {5, kHeight});
    EXPECT_EQ(lower.first, 9);
    EXPECT_EQ(lower.end, 10);
    EXPECT_TRUE(rows.Update(frame.data(), kWidth, kHeight, {-3, 40}).Empty())
        << "both are remembered, and a span past the frame is clipped";
}

}  // namespace
