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

// The pitch from one row to the next. The row text is drawn at 10 pt, about 3.5 mm high, so a
// smaller pitch soon makes rows touch. It also sets how many rows a page takes.
constexpr double kResultRow = 5 * kMm;
constexpr double kResultsTop = kBodyTop + 12 * kMm;  // below heads of up to three lines

// The cast drops the fraction, so a row that would only partly fit is not counted.
// ResultsPageCount and Results both take the number from here, which keeps the page count and the
// rows drawn in step.
int RowsPerPage() {
    return static_cast<int>((kContentBottom - kResultsTop) / kResultRow);
}

// One line of results for a table whose outcome is already known. The seven values fill the braces
// from left to right, so both languages must keep this order. By the rule set out in Notes, 6 × 4
// gives g = 2, a = 3, b = 2, the top left corner, 3 bounces and 12 squares.
std::string Figures(const RuleOutcome& r, Language language) {
    const bool ja = language == Language::Japanese;
    return Format(ja ? "{}: g = {}、a = {}、b = {} → {}、はね返り {} 回、通ったます目 {} こ"
                     : "{}: g = {}, a = {}, b = {} → {}, {} bounces, {} squares crossed",
                  {SizeName(r.width, r.height), std::to_string(r.gcd), std::to_string(r.a),
                   std::to_string(r.b), CornerName(r.corner, language), std::to_string(r.bounces),
                   std::to_string(r.squares)});
}

// Draws text across the full width between the margins and returns the y for whatever comes next:
// the start plus what DrawText returns plus a 2.5 mm gap. Callers chain the calls through y. It
// does not compare y with the foot of the page, so the length of a page rests with its caller.
double Paragraph(cairo_t* cr, const std::string& text, double y, double size = kTeacherSize,
                 bool bold = false) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    return y +
           DrawText(cr, Clauses(text), kMargin, y, size, Align::Left, kPageWidth - 2 * kMargin,
                    bold) +
           2.5 * kMm;
}

}  // namespace

// Division rounded up, so that a last, partly filled page counts. If 40 rows fitted, 81 rows would
// give (81 + 39) / 40 = 3 pages, 80 rows 2 pages and no rows 0. The layout must leave room for at
// least one row, as RowsPerPage is the divisor.
int ResultsPageCount(std::size_t rows) {
    return static_cast<int>((rows + RowsPerPage() - 1) / RowsPerPage());
}

// Draws one page of the table. Pages count from 0: page p starts at row p × RowsPerPage(). A page
// past the last row still gets its heading, column heads and line, but no rows.
void Results(cairo_t* cr, const std::vector<TableOutcome>& rows, int page, Language language) {
    const Words& w = WordsFor(language);
    // The column heads start where the heading ends, but the rows start at the fixed kResultsTop.
    // A longer hint therefore moves the heads down towards the line and leaves the rows where they
    // are.
    const double top = Heading(cr, w.results, w.resultsHint, false, language);
    // Wrapped within their columns, never broken inside a word.
    const std::string headings[] = {w.width,  w.height,       std::string(w.gcd) + " g",
                                    w.lcm,    w.widthOverGcd, w.heightOverGcd,
                                    w.corner, w.bounces,      w.squares};
    // Millimetres, 180 in all: each head fits its column at 10 pt, on two lines at most.
    const double widths[] = {14, 14, 24, 20, 18, 18, 20, 26, 26};
    // Ten edges for nine columns: lefts[i + 1] is the right edge of column i, and the last one
    // lets the ninth column find its middle. The running sum puts the first edges at 0, 14, 28 and
    // 52 mm from the margin. A new column needs a change to both array sizes, both loops, the
    // heads, the widths and the cells.
    double lefts[10] = {kMargin};
    for (int i = 0; i < 9; ++i) lefts[i + 1] = lefts[i] + widths[i] * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < 9; ++i)
        DrawText(cr, headings[i], lefts[i] + 0.5 * kMm, top, 10, Align::Centre,
                 widths[i] * kMm - 1 * kMm, true);
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, kMargin, kResultsTop - 1 * kMm);
    cairo_line_to(cr, kPageWidth - kMargin, kResultsTop - 1 * kMm);
    cairo_stroke(cr);
    const int perPage = RowsPerPage();
    for (int k = 0; k < perPage; ++k) {
        const std::size_t index = static_cast<std::size_t>(page * perPage + k);
        // The last page may be short; without this stop the loop would read past the end of rows.
        if (index >= rows.size()) break;
        const TableOutcome& t = rows[index];
        const double y = kResultsTop + k * kResultRow;
        // Every second row gets a grey band, painted before its text because cairo lays later
        // drawing over earlier. The band starts 0.6 mm above the text and is one row high, so it
        // ends where the next row's band would start.
        if (k % 2 == 1) {
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_rectangle(cr, kMargin, y - 0.6 * kMm, kPageWidth - 2 * kMargin, kResultRow);
            cairo_fill(cr);
        }
        // In the order of the heads and widths above. The two quotients are exact, since the gcd
        // divides both sides: 6 × 4 shows gcd 2, lcm 12, then 3 and 2. The bounces are counted
        // from the outcome's own list, not worked out as a + b − 2.
        const std::string cells[] = {
            std::to_string(t.width),         std::to_string(t.height),
            std::to_string(t.gcd),           std::to_string(t.lcm),
            std::to_string(t.width / t.gcd), std::to_string(t.height / t.gcd),
            CornerName(t.corner, language),  std::to_string(t.bounces.size()),
            std::to_string(t.squares)};
        // Back to black, or the text of a banded row would be drawn in the grey of its band.
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (int i = 0; i < 9; ++i)
            DrawText(cr, cells[i], (lefts[i] + lefts[i + 1]) / 2, y, 10, Align::Centre);
    }
}

// The tables serve only to choose the example named in the first step. The rest is fixed text,
// laid out from top to bottom through y.
void LessonPlan(cairo_t* cr, const std::vector<TableOutcome>& tables, Language language) {
    const bool ja = language == Language::Japanese;
    double y = Heading(
        cr, ja ? "授業の流れ (45 分 × 2 回)" : "The lesson plan (two lessons of 45 minutes)", "",
        false, language);
    const TableOutcome& example = WorkedExample(tables);
    const std::string shown = SizeName(example.width, example.height);
    struct Step {
        int minutes;
        std::string what;
    };
    // The minutes of each lesson must add up to the 45 in the heading: 5 + 10 + 15 + 10 + 5 and 15
    // + 10 + 10 + 10. The first step is joined at run time because it names the example table.
    const std::vector<std::pair<std::string, std::vector<Step>>> lessons = {
        {ja ? "1 回目: 予想して、確かめる" : "Lesson 1: predict, then check",
         {{5, ja ? "例の台 " + shown +
                       " をプロジェクターで映したプログラムで動かし、"
                       "ことばの約束 (はね返り回数、通ったます目) をみんなで確かめる。"
                 : "Run the example table " + shown +
                       " on the program through the projector; "
                       "agree on the words (bounces, squares crossed) together."},
          {10, ja ? "ワークシートの台で、通り道を手でかいて予想を書く。"
                  : "On the worksheets, draw each path by hand and write the prediction."},
          {15, ja ? "2 人に 1 台の端末で、プログラムで確かめて結果を書く。"
                  : "Check each table on the program, a device for two, and write the result."},
          {10, ja ? "記録表に予想と結果を書き、予想と合わなかった台を話し合う。"
                  : "Fill in the record; talk about the tables that surprised."},
          {5, ja ? "ふり返り。次の時間に調べる台をグループに分ける (下の表)。"
                 : "Look back; share out the tables for next time (the table below)."}}},
        {ja ? "2 回目: クラスで地図をうめて、きまりを見つける"
            : "Lesson 2: fill the map as a class, find the rule",
         {{15, ja ? "グループごとに分けた台をプログラムで調べ、地図のらんに記号を書く。"
                  : "Each group runs its tables on the program and marks their boxes on the map."},
          {10, ja ? "黒板の 9 × 9 の地図に全グループの結果を集め、クラスで地図を完成させる。"
                  : "Gather every group's marks on a 9 × 9 map on the board."},
          {10,
           ja ? "地図を見てきまりを見つけ、ことばで書く (左下の角には着かない、など)。"
              : "Find the rule in the map and write it in words (no table ends bottom left, …)."},
          {10, ja ? "最大公約数と最小公倍数で説明する (先生用メモ)。「考えよう」で確かめる。"
                  : "Explain it with the greatest common divisor and least common multiple "
                    "(the teacher's notes); try the questions."}}},
    };
    for (const auto& [title, steps] : lessons) {
        y = Paragraph(cr, title, y, 12, true);
        for (const Step& step : steps) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            // The minutes stand in the margin column on the same line as the step's text, so the
            // height returned here is ignored. Only the text, which starts 16 mm further in and
            // may wrap, moves y on.
            DrawText(cr, std::to_string(step.minutes) + (ja ? " 分" : " min"), kMargin, y,
                     kTeacherSize, Align::Left, 0, true);
            y += DrawText(cr, ja ? Clauses(step.what) : step.what, kMargin + 16 * kMm, y,
                          kTeacherSize, Align::Left, kPageWidth - 2 * kMargin - 16 * kMm) +
                 1.5 * kMm;
        }
        y += 3 * kMm;
    }
    y = Paragraph(cr, ja ? "プログラムのある所" : "Where the program is", y, 12, true);
    y = Paragraph(
        cr,
        ja ? "Web ページ: 学校のサーバーに置いた index.html を、タブレットや Chromebook "
             "のブラウザで開く。"
             "ファイル 1 つのページ: tamatsuki.html を USB "
             "メモリーや共有フォルダーからダブルクリックで開く "
             "(ネットワークはいらない)。デスクトップ版: Windows は tamatsuki.exe (または "
             "tamatsuki.msi で入れた"
             "「玉突きシミュレーション」)、Debian は tamatsuki。"
           : "The web page: index.html on the school's server, opened in the tablets' or "
             "Chromebooks' browser. The one-file page: tamatsuki.html, double-clicked from a USB "
             "stick or a shared folder (no network needed). The desktop program: tamatsuki.exe on "
             "Windows (or 玉突きシミュレーション installed from tamatsuki.msi), tamatsuki on "
             "Debian.",
        y);
    y = Paragraph(cr,
                  ja ? "台の分け方 (9 グループ、1 グループ 3〜4 人)"
                     : "Sharing out the 81 tables (nine groups of three or four)",
                  y + 1 * kMm, 12, true);
    const double rowHeight = 6 * kMm;
    // Nine rows of 6 mm need 54 mm under the title. The loop ends at the first row that would
    // cross the foot of the content, so longer text above can cost the last groups their rows.
    for (int group = 1; group <= 9 && y + rowHeight <= kContentBottom; ++group) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, ja ? "グループ " + std::to_string(group) : "Group " + std::to_string(group),
                 kMargin, y, kTeacherSize, Align::Left, 0, true);
        std::string sizes;
        // Group n takes the tables of width n with heights 1 to 9, so the nine groups cover the 81
        // tables with none given twice.
        for (int height = 1; height <= 9; ++height)
            sizes += (height > 1 ? "、" : "") + SizeName(group, height);
        // The English page swaps the Japanese comma for its own. The search starts afresh each
        // time and ends because the new text holds no such comma. The length comes from size()
        // since the character takes several bytes in UTF-8.
        if (!ja)
            for (std::size_t at; (at = sizes.find("、")) != std::string::npos;)
                sizes.replace(at, std::string("、").size(), ", ");
        DrawText(cr, sizes, kMargin + 28 * kMm, y, kTeacherSize);
        y += rowHeight;
    }
}

void Notes(cairo_t* cr, const QuestionTables& questions, Language language) {
    const Words& w = WordsFor(language);
    const bool ja = language == Language::Japanese;
    double y = Heading(cr, w.notes, "", false, language);
    y = Paragraph(cr, ja ? "きまり" : "The pattern", y, 12, true);
    // This wording is fixed, while the figures further down come from ByTheRule. A change to the
    // rule has to be made here too, in both languages.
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
    // Note the crossing over: b counts the copies across and a the copies up. For 6 × 4, L = 12,
    // so the line passes 12 ÷ 6 = 2 copies across and 12 ÷ 4 = 3 up. It crosses 1 + 2 = 3 borders,
    // which is a + b − 2, and ends top left as b is even and a odd.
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
    // Without tables of one shape the general answer above stands alone, with no figures under it.
    if (questions.sameShape)
        for (const auto& size : questions.shapes)
            y = Paragraph(cr, Figures(ByTheRule(size.first, size.second), language), y);
    y = Paragraph(cr,
                  ja ? "大きすぎてかけない台も、きまりで答えが出ます。"
                     : "The pattern answers tables too large to draw as well.",
                  y + 1 * kMm);
    // The rule needs only the two sides, not a run of the ball, so size does not matter here.
    for (const auto& size : questions.tooLarge)
        y = Paragraph(cr, Figures(ByTheRule(size.first, size.second), language), y);
}

void Extension(cairo_t* cr, Language language) {
    const Words& w = WordsFor(language);
    const bool ja = language == Language::Japanese;
    double y = Heading(cr, w.extension, "", false, language);
    // Doubling turns halves into whole numbers, which ByTheRule takes: 2.5 becomes 5. The cast
    // cuts off anything finer, so 2.3 would become 4; kHalves must hold multiples of 0.5.
    const long across = static_cast<long>(kHalves[0] * 2), up = static_cast<long>(kHalves[1] * 2);
    // Scaling both sides alike leaves corner and bounces unchanged; only the squares are counted
    // in the smaller unit. A 2.5 × 1.5 table becomes 5 × 3: top right, 6 bounces, 15 half squares.
    const RuleOutcome halves = ByTheRule(across, up);
    char sides[32];
    // One decimal shows a half exactly. A finer side would be rounded here and no longer agree
    // with the doubled size beside it.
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
    // Text only, as there is no whole-number table to give to the rule. A corner would need m × 1
    // = n × √2 with whole m and n, which would make √2 the fraction m ÷ n.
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
    // The answers follow from a + b − 2 with a and b sharing no divisor. No bounce means a square,
    // one bounce the shapes 1 : 2 and 2 : 1, two bounces 1 : 3 and 3 : 1. Ten bounces need a + b =
    // 12: 1 and 11 or 5 and 7, either way round, in any size g.
    Paragraph(cr,
              ja ? "はね返り回数が 0 回、1 回、2 回になる台は、どんな台でしょう。"
                   "はね返り回数がちょうど 10 回になる台を、いくつ見つけられるでしょう。"
                 : "Which tables give no bounce, one bounce, two bounces? How many tables can you "
                   "find with exactly ten bounces?",
              y);
}

}  // namespace lesson::pages
