/*
 * Plays the simulation on a headless console with scripted keys and turns what it draws into
 * figures for a table. An observer copies the ball's state at each disk of the run, and only after
 * the run has ended are corner, bounces and squares worked out from that list. The writers then
 * format finished results and run nothing themselves.
 */
#include "OutcomeTable.h"

#include <cmath>
#include <set>
#include <utility>

#include "console/backends/HeadlessConsole.h"
#include "simulation/Simulation.h"

namespace outcome {
namespace {

using console::HeadlessConsole;

struct Disk {
    float x, y, jyou;
};

// Tests run in order, so a point on two walls gets the first match: (ex, ey) is "top". "left" is
// the fallback and is not checked, so pass only points where the ball turned.
std::string WallAt(float x, float y, float ex, float ey) {
    if (y == ey) return "top";
    if (x == ex) return "right";
    if (y == 370) return "bottom";
    return "left";
}

}  // namespace

TableOutcome Measure(int yoko, int tate) {
    HeadlessConsole con;
    simulation::Simulation sim(con);
    // Sizing starts from 1 × 1, so a side of n takes n - 1 presses: 3 × 2 is two rights and one
    // up, then Return.
    for (int i = 1; i < yoko; ++i) con.WhenIdle(HeadlessConsole::Key(console::keys::kRight));
    for (int i = 1; i < tate; ++i) con.WhenIdle(HeadlessConsole::Key(console::keys::kUp));
    con.WhenIdle(HeadlessConsole::Key(console::keys::kReturn));
    std::vector<Disk> disks;
    con.SetObserver([&](console::Operation op) {
        // The run's disks: those drawn once its start time stands on the screen.
        if (op == console::Operation::Circle && con.GetText().Cell(50, 16).code != ' ')
            disks.push_back({sim.State().X, sim.State().Y, sim.State().JYOU});
    });
    con.Run([&](console::Console&) { sim.Entry(); });

    const auto& s = sim.State();
    TableOutcome table;
    table.yoko = yoko;
    table.tate = tate;
    table.steps = static_cast<int>(disks.size());
    // With no disks, the corner stays empty and the counts zero; back() below needs at least one.
    if (disks.empty()) return table;
    const Disk& last = disks.back();
    table.corner =
        std::string(last.y == s.EY ? "top" : "bottom") + (last.x == s.EX ? " right" : " left");
    table.beeps = static_cast<int>(con.BeepTurns().size()) - 2;  // less the two at the corner
    for (std::size_t k = 1; k < disks.size(); ++k) {
        // A new direction first shows on the disk after the wall, so the bounce lies at disk k -
        // 1. Counting from 0, that disk ends step k: a change between disks 4 and 5 is a bounce
        // after 5 steps. The final corner has no later disk and is not counted.
        if (disks[k].jyou == disks[k - 1].jyou) continue;
        Bounce bounce{static_cast<int>(k),
                      static_cast<int>(disks[k - 1].x),
                      static_cast<int>(disks[k - 1].y),
                      WallAt(disks[k - 1].x, disks[k - 1].y, s.EX, s.EY),
                      static_cast<int>(disks[k - 1].jyou),
                      static_cast<int>(disks[k].jyou)};
        (bounce.wall == "top"      ? table.top
         : bounce.wall == "right"  ? table.right
         : bounce.wall == "bottom" ? table.bottom
                                   : table.left) += 1;
        table.bounces.push_back(bounce);
    }
    // Every move's midpoint lies inside one cell, never on a cell line.
    std::set<std::pair<int, int>> cells;
    float x = s.SX, y = s.SY;
    for (const Disk& d : disks) {
        float mx = (x + d.x) / 2, my = (y + d.y) / 2;
        // Screen y grows downwards, hence SY - my. A midpoint 45 right of and 10 above the start
        // gives cell (1, 0); the set counts a cell crossed twice once.
        cells.insert({static_cast<int>(std::floor((mx - s.SX) / 30)),
                      static_cast<int>(std::floor((s.SY - my) / 30))});
        x = d.x;
        y = d.y;
    }
    table.squares = static_cast<int>(cells.size());
    return table;
}

// Height varies fastest: 3 × 2 is at index 2 * 9 + 1 = 19.
std::vector<TableOutcome> MeasureAll() {
    std::vector<TableOutcome> tables;
    for (int yoko = 1; yoko <= 9; ++yoko)
        for (int tate = 1; tate <= 9; ++tate) tables.push_back(Measure(yoko, tate));
    return tables;
}

void WriteMarkdown(std::ostream& out, const std::vector<TableOutcome>& tables) {
    out << "| table | steps | corner | top | right | bottom | left | beeps | squares |\n"
           "|---|---:|---|---:|---:|---:|---:|---:|---:|\n";
    for (const TableOutcome& t : tables)
        out << "| " << t.yoko << " × " << t.tate << " | " << t.steps << " | " << t.corner << " | "
            << t.top << " | " << t.right << " | " << t.bottom << " | " << t.left << " | " << t.beeps
            << " | " << t.squares << " |\n";
}

void WriteCsv(std::ostream& out, const std::vector<TableOutcome>& tables) {
    out << "width,height,steps,corner,top,right,bottom,left,beeps,squares\n";
    for (const TableOutcome& t : tables)
        out << t.yoko << ',' << t.tate << ',' << t.steps << ',' << t.corner << ',' << t.top << ','
            << t.right << ',' << t.bottom << ',' << t.left << ',' << t.beeps << ',' << t.squares
            << '\n';
}

void WritePath(std::ostream& out, const TableOutcome& t) {
    // The blank line after this one-row table keeps the bounce table separate.
    WriteMarkdown(out, {t});
    out << "\n| after step | x | y | wall | direction |\n|---:|---:|---:|---|---|\n";
    for (const Bounce& b : t.bounces)
        out << "| " << b.afterSteps << " | " << b.x << " | " << b.y << " | " << b.wall << " | "
            << b.from << " → " << b.to << " |\n";
}

}  // namespace outcome
