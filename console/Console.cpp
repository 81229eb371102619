/*
 * Turns the program's console operations into changes of a canvas, a text grid, a key queue and
 * function-key traps. An operation first passes its checkpoint through Enter, then does its work;
 * those that draw report the rows they touched through Drawn, which gathers them until a backend
 * marks the screen shown. Float arguments become bounded whole numbers through Saturate before
 * they reach the canvas or the grid. Input comes in through Give: typed text waits for ReadKey,
 * while a function key waits in the traps until Service runs its handler between two operations.
 */
#include "Console.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Cp932.h"
#include "NumberText.h"

namespace console {

// The page's build gives landing pads to listed functions alone (CMakeLists.txt,
// CATCHING_FUNCTIONS): this one is listed, so that a handler's throw still updates.
void Console::Service() {
    struct DueUpdate {
        Console& console;
        ~DueUpdate() { console.UpdateDue(); }
    } update{*this};
    if (turn_ >= periodicDue_) {
        // The next turn is set before Periodic runs, so that a turn or interval chosen inside it
        // stands instead of being overwritten. With the interval at 1024, work done at turn 5000
        // is next due at 6024.
        periodicDue_ = turn_ + periodicInterval_;
        Periodic();
    }
    // One handler a checkpoint, after Periodic, so that a press it has just delivered can be
    // served in the same pass.
    if (traps_.Ready()) traps_.ServiceOne();
}

void Console::UpdateDue() {
    // A ready trap makes the very next checkpoint enter Service, which may be before the periodic
    // work is due; that is why Service tests periodicDue_ for itself.
    due_ = traps_.Ready() ? turn_ + 1 : periodicDue_;
}

void Console::SetPeriodicDue(std::uint64_t turn) {
    periodicDue_ = turn;
    UpdateDue();
}

void Console::QueueTypedText(std::string_view utf8) {
    const std::string typed = Cp932FromTypedText(utf8);
    for (std::size_t pos = 0; pos < typed.size();) {
        // Cut at character boundaries, so that a two-byte character stays one key. The loop ends
        // only if the decoded length is at least 1.
        std::size_t length = DecodeCp932(typed, pos).length;
        keys_.Push(typed.substr(pos, length));
        pos += length;
    }
}

void Console::Give(const Input& input) {
    switch (input.kind) {
        case Input::Kind::Key:
            QueueKey(input.text);
            break;
        case Input::Kind::Typed:
            QueueTypedText(input.text);
            break;
        case Input::Kind::FunctionKey:
            PressFunctionKey(input.functionKey);
            break;
    }
}

void Console::PressFunctionKey(int key) {
    traps_.Press(key);
    UpdateDue();
}

namespace {

// Whatever the program passes, a whole number the drawing can take: NaN is 0,
// and anything beyond a billion units is as far off the canvas as a billion.
int Saturate(double value) {
    constexpr double kFar = 1 << 30;
    // Tested before the clamp, which would let NaN through to lround, where the result is
    // unspecified.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::lround(std::clamp(value, -kFar, kFar)));
}

std::uint8_t ColourOf(float colour) {
    // The low four bits count, after rounding: 7.6 gives 8, 16 gives 0 and -1 gives 15.
    return static_cast<std::uint8_t>(Saturate(colour) & 15);
}

}  // namespace

void Console::Drawn(long long top, long long bottom) {
    screenChanged_ = true;
    // The inclusive bottom row becomes an exclusive end: rows 0 to 399 give 0 and 400. Rows wholly
    // below the canvas, such as 500 to 510, give 400 and 400, a span of no rows.
    const RowSpan rows{
        static_cast<int>(std::clamp(top, 0LL, static_cast<long long>(Canvas::kHeight))),
        static_cast<int>(std::clamp(bottom + 1, 0LL, static_cast<long long>(Canvas::kHeight)))};
    drawnRows_ = drawnRows_.With(rows);
}

int Console::MapX(float x) const {
    return Saturate((static_cast<double>(x) - originX_) * scaleX_);
}
int Console::MapY(float y) const {
    return Saturate((static_cast<double>(y) - originY_) * scaleY_);
}

// A mapping that would squeeze the canvas to a point, or is no number, is ignored.
void Console::SetCoordinates(float x1, float y1, float x2, float y2) {
    Enter(Operation::SetCoordinates);
    const double width = static_cast<double>(x2) - x1, height = static_cast<double>(y2) - y1;
    if (!std::isfinite(width) || !std::isfinite(height) || width == 0 || height == 0) return;
    originX_ = x1;
    originY_ = y1;
    // One less than the size, so that x2 falls on the last pixel: 0 to 639 gives a scale of 1. If
    // x2 is less than x1 the scale is negative and the picture is mirrored.
    scaleX_ = (Canvas::kWidth - 1) / width;
    scaleY_ = (Canvas::kHeight - 1) / height;
}

void Console::ClearScreen() {
    Enter(Operation::ClearScreen);
    canvas_.Clear();
    text_.Clear();
    graphicsTexts_.clear();
    Drawn(0, Canvas::kHeight - 1);
}

void Console::SetColor(float colour) {
    Enter(Operation::SetColor);
    colour_ = ColourOf(colour);
}

void Console::Locate(float column, float row) {
    Enter(Operation::Locate);
    text_.Locate(Saturate(std::trunc(column)), Saturate(std::trunc(row)));
}

void Console::Print(std::string_view text, LineEnd end) {
    Enter(Operation::Print);
    // Read before printing, which can move the cursor off the row that was drawn on.
    const int row = text_.CursorRow();
    text_.Print(text, colour_, end == LineEnd::Stay);
    Drawn(row * TextGrid::kCellHeight, (row + 1) * TextGrid::kCellHeight - 1);
}

void Console::Line(float x1, float y1, float x2, float y2, float colour, LineKind kind, float) {
    Enter(Operation::Line);
    const std::uint8_t c = ColourOf(colour);
    int ax = MapX(x1), ay = MapY(y1), bx = MapX(x2), by = MapY(y2);
    switch (kind) {
        case LineKind::Line:
            canvas_.Line(ax, ay, bx, by, c);
            break;
        case LineKind::Outline:
            canvas_.BoxOutline(ax, ay, bx, by, c);
            break;
        case LineKind::FilledBox:
            canvas_.FilledBox(ax, ay, bx, by, c);
            // A text is forgotten when its top-left corner lies in the box, edges included, even
            // if the rest sticks out. Mapped corners can come in either order, hence min and max.
            std::erase_if(graphicsTexts_, [&](const GraphicsText& g) {
                return g.x >= std::min(ax, bx) && g.x <= std::max(ax, bx) &&
                       g.y >= std::min(ay, by) && g.y <= std::max(ay, by);
            });
            break;
    }
    Drawn(std::min(ay, by), std::max(ay, by));
}

void Console::Circle(float x, float y, float radius, float colour, CircleMode mode) {
    Enter(Operation::Circle);
    const std::uint8_t c = mode == CircleMode::Erase ? std::uint8_t{0} : ColourOf(colour);
    // The radius takes the horizontal scale alone, so the shape stays round when the two scales
    // differ. A mirrored mapping makes r negative, hence abs below; the sums there are widened
    // because two values of 2^30 overflow an int.
    const int cy = MapY(y), r = Saturate(radius * scaleX_);
    canvas_.Disk(MapX(x), cy, r, c);
    Drawn(static_cast<long long>(cy) - std::abs(r), static_cast<long long>(cy) + std::abs(r));
}

void Console::DrawText(float x, float y, std::string_view text, float sx, float sy, float colour) {
    Enter(Operation::DrawText);
    const int left = MapX(x), top = MapY(y);
    const int scaleX = Saturate(std::trunc(sx)), scaleY = Saturate(std::trunc(sy));
    canvas_.Text(left, top, text, scaleX, scaleY, ColourOf(colour));
    Drawn(top, top + 16LL * std::abs(scaleY) - 1);
    // Removed before the new text is appended, so a text redrawn in place counts as the latest.
    std::erase_if(graphicsTexts_, [&](const GraphicsText& g) { return g.x == left && g.y == top; });
    int cells = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Cp932Char c = DecodeCp932(text, pos);
        cells += c.width;
        pos += c.length;
    }
    // A program that draws texts everywhere and never clears keeps the latest.
    constexpr std::size_t kKept = 256;
    // The list runs from oldest to newest, so the first entry goes, and the size never passes 256.
    if (graphicsTexts_.size() == kKept) graphicsTexts_.erase(graphicsTexts_.begin());
    graphicsTexts_.push_back({left, top, Saturate(left + 8.0 * cells * scaleX),
                              Saturate(top + 16.0 * scaleY), std::string(text)});
}

void Console::SetKeyLabel(int key, std::string_view label) {
    Enter(Operation::SetKeyLabel);
    if (key < 1 || key > kFunctionKeys) return;
    labels_[key - 1] = label;
    // Labels lie outside the canvas rows, so the change is flagged without marking any row as
    // drawn.
    screenChanged_ = true;
}

const std::string& Console::KeyLabel(int key) const {
    // Static, so that the reference returned for a key out of range stays valid after the call.
    static const std::string kNone;
    return key >= 1 && key <= kFunctionKeys ? labels_[key - 1] : kNone;
}

void Console::BindKey(int key, Traps::Handler handler) {
    Enter(Operation::BindKey);
    traps_.Bind(key, std::move(handler));
}

void Console::SetKeyTrap(int key, TrapMode mode) {
    Enter(Operation::SetKeyTrap);
    traps_.SetEnabled(key, mode == TrapMode::On);
}

std::string Console::ReadKey() {
    Enter(Operation::ReadKey);
    std::string key = keys_.Pop();
    if (key.empty()) {
        ++emptyKeyReads_;
    } else {
        ++keysRead_;
        lastKeyRead_ = key;
    }
    return key;
}

float Console::CodeOf(std::string_view text) {
    // Through an unsigned byte, so that 0xB1 gives 177 and not a negative number where char is
    // signed.
    return text.empty() ? 0.0f : static_cast<float>(static_cast<std::uint8_t>(text[0]));
}

std::string Console::DecimalText(float number) {
    return NumberText(number);
}

void Console::Beep() {
    Enter(Operation::Beep);
    ++beeps_;
    PlayBeep();
}

void Console::EndProgram() {
    Enter(Operation::EndProgram);
    throw ProgramEnd{};
}

}  // namespace console
