/*
 * Writes table outcomes to a stream the caller owns, working nothing out beyond the number of
 * bounces. The Markdown forms take headings and names from the chosen language's word tables,
 * while the CSV form is fixed in English. WriteBouncePoints calls WriteMarkdown for its first
 * part, so a change of columns there shows in both.
 */
#include "AnswerKey.h"

#include "words/PackWords.h"

namespace lesson {

// Headings, alignment row and cells must keep the same eleven columns in the same order. The
// corner is the one column of words and is set left; the figures are set right. With no tables the
// headings still appear.
void WriteMarkdown(std::ostream& out, const std::vector<TableOutcome>& tables, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    const words::FigureWords& figures = words::FigureWordsIn(language);
    out << "| " << w.width << " | " << w.height << " | " << w.gcd << " | " << w.lcm << " | "
        << w.corner << " | " << w.bounces << " | " << WallHeading(Wall::Top, figures) << " | "
        << WallHeading(Wall::Right, figures) << " | " << WallHeading(Wall::Bottom, figures) << " | "
        << WallHeading(Wall::Left, figures) << " | " << w.squares << " |\n"
        << "|---:|---:|---:|---:|---|---:|---:|---:|---:|---:|---:|\n";
    for (const TableOutcome& t : tables)
        out << "| " << t.width << " | " << t.height << " | " << t.gcd << " | " << t.lcm << " | "
            << CornerName(t.corner, figures) << " | " << t.bounces.size() << " | " << t.top << " | "
            << t.right << " | " << t.bottom << " | " << t.left << " | " << t.squares << " |\n";
}

// Fields are written without quoting, so the corner's name must hold no comma. The order differs
// from the Markdown table's: heading and row have to be changed together.
void WriteCsv(std::ostream& out, const std::vector<TableOutcome>& tables) {
    out << "width,height,steps,corner,top,right,bottom,left,beeps,squares,gcd,lcm,bounces\n";
    for (const TableOutcome& t : tables)
        out << t.width << ',' << t.height << ',' << t.steps << ','
            << CornerName(t.corner, words::FigureWordsIn(Language::English)) << ',' << t.top << ','
            << t.right << ',' << t.bottom << ',' << t.left << ',' << t.beeps << ',' << t.squares
            << ',' << t.gcd << ',' << t.lcm << ',' << t.bounces.size() << '\n';
}

void WriteBouncePoints(std::ostream& out, const TableOutcome& table, Language language) {
    const words::PackWords& w = words::PackWordsIn(language);
    WriteMarkdown(out, {table}, language);
    // The blank line ends the first Markdown table; without it these lines would be read as more
    // of its rows.
    out << "\n"
        << w.bounceList << "\n\n| " << w.number << " | " << w.point << " | " << w.wall
        << " |\n|---:|---|---|\n";
    // A table without bounces gets one row saying so, rather than headings with nothing under
    // them.
    if (table.bounces.empty()) out << "| – | " << w.none << " | |\n";
    int number = 0;
    for (const Bounce& b : table.bounces)
        out << "| " << ++number << " | (" << b.at.x << ", " << b.at.y << ") | "
            << WallName(b.wall, words::FigureWordsIn(language)) << " |\n";
}

}  // namespace lesson
