// The pages for the teacher alone: the results table, the notes on the rule
// and why it holds, and a page for going further. Every figure on them is
// computed, by the rule (held against the model in the tests) or from the
// tables' outcomes.
#include <algorithm>
#include <cstdio>

#include "Pages.h"
#include "Rule.h"

namespace lesson::pages {
namespace {

constexpr double kResultRow = 5 * kMm;
constexpr double kResultsTop = kBodyTop + 8 * kMm;

int RowsPerPage() {
    return static_cast<int>((kContentBottom - kResultsTop) / kResultRow);
}

std::string Figures(const RuleOutcome& r, Language language) {
    const bool ja = language == Language::Japanese;
    return Format(ja ? "{}: g = {}、a = {}、b = {} → {}、はね返り {} 回、通ったます目 {} こ"
                     : "{}: g = {}, a = {}, b = {} → {}, {} bounces, {} squares crossed",
                  {SizeName(r.width, r.height), std::to_string(r.gcd), std::to_string(r.a),
                   std::to_string(r.b), CornerName(r.corner, language), std::to_string(r.bounces),
                   std::to_string(r.squares)});
}

double Paragraph(cairo_t* cr, const std::string& text, double y, double size = 10.5,
                 bool bold = false) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    return y + DrawText(cr, text, kMargin, y, size, Align::Left, kPageWidth - 2 * kMargin, bold) +
           2.5 * kMm;
}

}  // namespace

int ResultsPageCount(std::size_t rows) {
    return static_cast<int>((rows + RowsPerPage() - 1) / RowsPerPage());
}

void Results(cairo_t* cr, const std::vector<TableOutcome>& rows, int page, Language language) {
    const Words& w = WordsFor(language);
    const double top = Heading(cr, w.results, w.resultsHint, false, language);
    // One line each, never broken inside a word.
    const std::string headings[] = {w.width,  w.height,       std::string(w.gcd) + " g",
                                    w.lcm,    w.widthOverGcd, w.heightOverGcd,
                                    w.corner, w.bounces,      w.squares};
    const double width = 20 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < 9; ++i)
        DrawText(cr, headings[i], kMargin + (i + 0.5) * width, top + 2 * kMm, 7.5, Align::Centre, 0,
                 true);
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, kMargin, kResultsTop - 1 * kMm);
    cairo_line_to(cr, kPageWidth - kMargin, kResultsTop - 1 * kMm);
    cairo_stroke(cr);
    const int perPage = RowsPerPage();
    for (int k = 0; k < perPage; ++k) {
        const std::size_t index = static_cast<std::size_t>(page * perPage + k);
        if (index >= rows.size()) break;
        const TableOutcome& t = rows[index];
        const double y = kResultsTop + k * kResultRow;
        if (k % 2 == 1) {
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_rectangle(cr, kMargin, y - 0.6 * kMm, kPageWidth - 2 * kMargin, kResultRow);
            cairo_fill(cr);
        }
        const std::string cells[] = {
            std::to_string(t.width),         std::to_string(t.height),
            std::to_string(t.gcd),           std::to_string(t.lcm),
            std::to_string(t.width / t.gcd), std::to_string(t.height / t.gcd),
            CornerName(t.corner, language),  std::to_string(t.bounces.size()),
            std::to_string(t.squares)};
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (int i = 0; i < 9; ++i)
            DrawText(cr, cells[i], kMargin + (i + 0.5) * width, y, 9, Align::Centre);
    }
}

void Notes(cairo_t* cr, Language language) {
    const Words& w = WordsFor(language);
    const bool ja = language == Language::Japanese;
    double y = Heading(cr, w.notes, "", false, language);
    y = Paragraph(cr, ja ? "きまり" : "The pattern", y, 12, true);
    y = Paragraph(
        cr,
        ja ? "横 W とたて H の最大公約数を g とし、a = W ÷ g、b = H ÷ g とします "
             "(a と b の最大公約数は 1 なので、両方が偶数になることはありません)。"
             "はね返り回数は a + b − 2 回です。玉は、a が奇数なら上のかべ、偶数なら下のかべの角に、"
             "b が奇数なら右のかべ、偶数なら左のかべの角に着きます。"
             "通ったます目の数は、W と H の最小公倍数 (g × a × b) です。"
           : "Let g be the greatest common divisor of the width W and the height H, "
             "a = W ÷ g and b = H ÷ g (they have no common divisor, so they are never both "
             "even). The ball bounces a + b − 2 times. It reaches a corner on the top wall "
             "when a is odd (the bottom wall when even), on the right wall when b is odd "
             "(the left wall when even). Its path crosses as many squares as the least "
             "common multiple of W and H (g × a × b).",
        y);
    y = Paragraph(cr, ja ? "なぜそうなるか" : "Why it holds", y + 2 * kMm, 12, true);
    y = Paragraph(
        cr,
        ja ? "かべではね返るかわりに、台を鏡に映すように折り返して、かべの向こうに同じ台を"
             "ならべていきます。すると玉の通り道は、左下の角から 45° に進むまっすぐな線になります。"
             "この線が初めて台の角に着くのは、横にもたてにも、W と H の両方の倍数だけ進んだとき、"
             "つまり最小公倍数 L だけ進んだときです。線は 1 ます進むごとに 1 つのます目を通るので、"
             "通ったます目は L こです。"
           : "Instead of bouncing, unfold the table: mirror it across the wall the ball "
             "meets and lay the copies side by side. The path becomes one straight line "
             "at 45° from the bottom-left corner. It first meets a corner when it has gone "
             "a multiple of W across and of H up, that is the least common multiple L both "
             "ways. One square of the line is one square crossed, so it crosses L squares.",
        y);
    y = Paragraph(
        cr,
        ja ? "そこまでに線は、横に L ÷ W = b 枚、たてに L ÷ H = a 枚の台を通ります。"
             "台のさかい目を横に b − 1 回、たてに a − 1 回こえ、その 1 回 1 回がはね返りです。"
             "折り返した台は 1 枚ごとに左右 (上下) が入れかわるので、b が奇数なら右のかべ、"
             "a が奇数なら上のかべに着きます。"
           : "On the way the line passes L ÷ W = b copies across and L ÷ H = a copies up. "
             "It crosses b − 1 borders across and a − 1 up, each of them a bounce. Each "
             "copy is mirrored, so the ball ends on the right wall when b is odd and on the "
             "top wall when a is odd.",
        y);
    y = Paragraph(cr, ja ? "ワークシートの問いの答え" : "Answers to the questions", y + 2 * kMm, 12,
                  true);
    y = Paragraph(cr,
                  ja ? "同じ形の台 (a と b が同じ) では、着いた角とはね返り回数が同じで、"
                       "通ったます目は g 倍になります。"
                     : "Tables of one shape (the same a and b) reach the same corner with the same "
                       "bounces; the squares crossed grow with g.",
                  y);
    for (const auto& size : kSameShape)
        y = Paragraph(cr, Figures(ByTheRule(size[0], size[1]), language), y);
    y = Paragraph(cr,
                  ja ? "大きすぎてかけない台も、きまりで答えが出ます。"
                     : "The pattern answers tables too large to draw as well.",
                  y + 1 * kMm);
    for (const auto& size : kTooLarge)
        y = Paragraph(cr, Figures(ByTheRule(size[0], size[1]), language), y);
}

void Extension(cairo_t* cr, Language language) {
    const Words& w = WordsFor(language);
    const bool ja = language == Language::Japanese;
    double y = Heading(cr, w.extension, "", false, language);
    const long across = static_cast<long>(kHalves[0] * 2), up = static_cast<long>(kHalves[1] * 2);
    const RuleOutcome halves = ByTheRule(across, up);
    char sides[32];
    std::snprintf(sides, sizeof sides, "%.1f × %.1f", kHalves[0], kHalves[1]);
    y = Paragraph(cr, ja ? "1. 辺が整数でない台" : "1. Sides that are not whole numbers", y, 12,
                  true);
    y = Paragraph(
        cr,
        Format(ja ? "{} の台は、ます目を半分の大きさにすると {} の台と同じです。"
                    "玉は同じように進み、{}の角に着き、{} 回はね返ります。"
                    "半分のます目で数えると、通ったます目は {} こです。"
                  : "A {} table, drawn in half squares, is a {} table. The ball runs the "
                    "same way: it reaches the {} corner after {} bounces, crossing {} half "
                    "squares.",
               {sides, SizeName(across, up), CornerName(halves.corner, language),
                std::to_string(halves.bounces), std::to_string(halves.squares)}),
        y);
    y = Paragraph(cr, ja ? "2. 比が分数にならない台" : "2. Sides whose ratio is no fraction",
                  y + 2 * kMm, 12, true);
    y = Paragraph(
        cr,
        ja ? "横とたての比が分数で表せない台 (例えば 1 × √2) では、W と H の両方の倍数になる長さが"
             "ありません。折り返した台の上のまっすぐな線は、どの角も通らないので、"
             "玉はいつまでも角に着かずに走り続けます。"
           : "When the ratio of the sides is no fraction (1 × √2, say), no length is a "
             "multiple of both. The straight line through the unfolded tables never meets a "
             "corner, and the ball runs on for ever.",
        y);
    y = Paragraph(cr, ja ? "3. 調べてみよう" : "3. To try", y + 2 * kMm, 12, true);
    Paragraph(cr,
              ja ? "はね返り回数が 0 回、1 回、2 回になる台は、どんな台でしょう。"
                   "はね返り回数がちょうど 10 回になる台を、いくつ見つけられるでしょう。"
                 : "Which tables give no bounce, one bounce, two bounces? How many tables can you "
                   "find with exactly ten bounces?",
              y);
}

}  // namespace lesson::pages
