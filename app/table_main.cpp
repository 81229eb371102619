// tamatsuki-table: the teacher's answer key. Runs the real simulation on every
// table and prints what the ball did.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "OutcomeTable.h"

namespace {

constexpr const char* kHelp = R"(usage: tamatsuki-table [--csv] [--size WxH]

Runs the billiard simulation on every table from 1 x 1 to 9 x 9 cells and
prints, for each: the steps the ball makes, the corner where it stops, its
bounces off each wall, the beeps while it moves (two more sound at the corner)
and the squares its path crosses. As a Markdown table; --csv for spreadsheets;
--size WxH for one table with the places where the ball bounced.

What the pattern shows: let g be the greatest common divisor of the width W
and the height H. The ball makes 10 * lcm(W, H) - 1 steps, lcm being their
least common multiple; with a = W/g and b = H/g it bounces a + b - 2 times,
and it stops on the right wall when b is odd, on the top wall when a is odd.
A square table goes straight to its top right corner.

表の見方: 横 W と縦 H の最大公約数を g とすると、球は 10 × lcm(W, H) − 1 回
進みます (lcm は最小公倍数)。a = W/g、b = H/g とすると、はね返りは a + b − 2 回。
b が奇数なら右の壁で、a が奇数なら上の壁で止まります。正方形の台では、
球はまっすぐ右上の角へ進みます。
)";

bool ParseSize(const char* text, int& yoko, int& tate) {
    char x = 0, rest = 0;
    return std::sscanf(text, "%d%c%d%c", &yoko, &x, &tate, &rest) == 3 && (x == 'x' || x == 'X') &&
           yoko >= 1 && yoko <= 9 && tate >= 1 && tate <= 9;
}

}  // namespace

int main(int argc, char** argv) {
    bool csv = false;
    int yoko = 0, tate = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::cout << kHelp;
            return 0;
        } else if (!std::strcmp(argv[i], "--csv")) {
            csv = true;
        } else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            if (!ParseSize(argv[++i], yoko, tate)) {
                std::cerr << "tamatsuki-table: --size takes WxH with W and H from 1 to 9, as in "
                             "--size 3x2.\n";
                return 2;
            }
        } else {
            std::cerr << "tamatsuki-table: unknown argument '" << argv[i] << "'; see --help.\n";
            return 2;
        }
    }
    if (yoko) {
        outcome::TableOutcome table = outcome::Measure(yoko, tate);
        if (csv)
            outcome::WriteCsv(std::cout, {table});
        else
            outcome::WritePath(std::cout, table);
        return 0;
    }
    auto tables = outcome::MeasureAll();
    if (csv)
        outcome::WriteCsv(std::cout, tables);
    else
        outcome::WriteMarkdown(std::cout, tables);
    return 0;
}
