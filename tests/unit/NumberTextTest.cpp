// The console's decimal text of a number, written without printf, against
// printf itself: whole numbers in full, any other float as %g writes it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "console/NumberText.h"

namespace {

using console::NumberText;

// What BASIC-style printing through printf gives.
std::string ByPrintf(float number) {
    char text[40];
    const double value = number;
    if (std::nearbyint(value) == value && std::fabs(value) < 1e9)
        std::snprintf(text, sizeof text, "%s%lld", number < 0 ? "" : " ",
                      static_cast<long long>(value));
    else
        std::snprintf(text, sizeof text, "%s%g", number < 0 ? "" : " ", value);
    return text;
}

TEST(NumberText, WritesEachKindOfNumber) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        float number;
        const char* text;
    } cases[] = {
        {1, " 1"},
        {9, " 9"},
        {-3, "-3"},
        {0, " 0"},
        {-0.0f, " 0"},
        {999999999.0f, " 1e+09"},  // the nearest float is a billion
        {123456789.0f, " 123456792"},
        {1.5f, " 1.5"},
        {-0.25f, "-0.25"},
        {1.0f / 3, " 0.333333"},
        {123456.7f, " 123457"},
        {999999.5f, " 1e+06"},
        {12345.25f, " 12345.2"},  // a tie goes to the even digit
        {12345.75f, " 12345.8"},
        {0.0001f, " 0.0001"},
        {0.00001f, " 1e-05"},
        {1.5e-7f, " 1.5e-07"},
        {-2.5e10f, "-2.5e+10"},
        {std::numeric_limits<float>::max(), " 3.40282e+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.4013e-45"},
        {kInfinity, " inf"},
        {-kInfinity, "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), " nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.number), c.text) << c.number;
}

// Floats from every binade, and those beside each power of ten, where the
// rounding and the switch to an exponent are decided.
TEST(NumberText, AgreesWithPrintfAcrossTheFloats) {
    int differ = 0;
    auto check = [&](float number) {
        if (std::isnan(number) || differ >= 10) return;
        const std::string ours = NumberText(number), theirs = ByPrintf(number);
        if (ours != theirs) {
            ++differ;
            ADD_FAILURE() << "for " << theirs << " (bits " << std::hex
                          << std::bit_cast<std::uint32_t>(number) << ") we wrote " << ours;
        }
    };
    for (std::uint64_t bits = 0; bits < 0x100000000; bits += 4099)
        check(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    for (int power = -45; power <= 38; ++power) {
        const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(std::pow(10.0, power)));
        for (std::uint32_t step = 0; step < 64; ++step) {
            check(std::bit_cast<float>(bits + step));
            check(std::bit_cast<float>(bits - step));
            check(-std::bit_cast<float>(bits + step));
        }
    }
}

}  // namespace
