// The console that the simulation calls: canvas drawing, the text grid, keys,
// function-key traps, the beep, the clock and the program's end, over a core
// that every backend shares. Backends derive from Console and supply the
// periodic work (events, presenting, pacing), the sound and the time of day.
//
// The original runtime's names of these operations, and ours:
//   $PsWINDOW1 SetCoordinates          $PsCLS ClearScreen
//   $PsCOLOR SetColor                  $PsLOCATE Locate
//   $PsPRINTs, $PsPRINT5, $PsPRINTend Print (one call prints one line)
//   $PsLINE Line                       $PsCIRCLE Circle
//   $PsSYMBOL40 DrawText               $PsKEY SetKeyLabel
//   $PsON_KEY_GOSUB BindKey            $PsKEY_ON_OFF_STOP SetKeyTrap
//   $PfINKEY24 ReadKey                 $PfASC CodeOf
//   $PfSTR242, $PfSTR244 DecimalText   $PfTIME24 TimeOfDay
//   $PsBEEP Beep                       $PsEND EndProgram
//   $PbCheckTrapMsg TrapCheckpoint
//
// Every operation that stands as a statement of its own passes a
// TrapCheckpoint on entry; the functions CodeOf, DecimalText and TimeOfDay
// pass none, since they are parts of a statement.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "Input.h"
#include "KeyQueue.h"
#include "RowSpan.h"
#include "TextGrid.h"
#include "Traps.h"

namespace console {

// Thrown by EndProgram and when the user closes the window; the backend's Run
// catches it and ends the program cleanly.
struct ProgramEnd {};

enum class LineKind { Line, Outline, FilledBox };
enum class LineEnd { NextRow, Stay };
enum class TrapMode { Off = 0, On = 1 };
enum class CircleMode { Draw = -1, Erase = 1 };

// A graphics text as it stands on the canvas: its box in canvas pixels and its
// code page 932 text, kept until the screen is cleared, a filled box covers its
// corner, or another text is drawn at the same place.
struct GraphicsText {
    int x, y, right, bottom;
    std::string text;
};

enum class Operation : std::uint8_t {
    SetCoordinates,
    ClearScreen,
    SetColor,
    Locate,
    Print,
    Line,
    Circle,
    DrawText,
    SetKeyLabel,
    BindKey,
    SetKeyTrap,
    ReadKey,
    Beep,
    EndProgram,
    Count
};

class Console {
  public:
    static constexpr int kFunctionKeys = 10;

    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    virtual ~Console() = default;

    // One turn of the program. Cheap unless a key press or periodic work is due.
    void TrapCheckpoint() {
        if (++turn_ >= due_) [[unlikely]]
            Service();
    }

    void SetCoordinates(float x1, float y1, float x2, float y2);
    void ClearScreen();  // text and graphics
    void SetColor(float colour);
    void Locate(float column, float row);
    void Print(std::string_view text, LineEnd end = LineEnd::NextRow);
    // The extra mode value is accepted and has no effect: filled boxes are
    // always solid.
    void Line(float x1, float y1, float x2, float y2, float colour, LineKind kind, float mode = -1);
    void Circle(float x, float y, float radius, float colour, CircleMode mode);
    // Graphics text: glyph pixels only, (x, y) its top-left corner.
    void DrawText(float x, float y, std::string_view text, float sx, float sy, float colour);
    // A key outside 1 to 10 (7 to 10 for traps) is ignored; so are
    // coordinates that squeeze the canvas to a line. Any other value is taken:
    // NaN counts as 0, and what lies off the canvas is clipped.
    void SetKeyLabel(int key, std::string_view label);
    void BindKey(int key, Traps::Handler handler);
    void SetKeyTrap(int key, TrapMode mode);
    // The next pending key's text, "" if none; never waits.
    std::string ReadKey();
    static float CodeOf(std::string_view text);
    static std::string DecimalText(float number);
    std::string TimeOfDay() const { return CurrentTimeOfDay(); }
    void Beep();
    [[noreturn]] void EndProgram();

    const Canvas& GetCanvas() const { return canvas_; }
    const TextGrid& GetText() const { return text_; }
    const std::vector<GraphicsText>& GraphicsTexts() const { return graphicsTexts_; }
    // "" for a key that is none of the ten.
    const std::string& KeyLabel(int key) const;
    std::uint8_t CurrentColour() const { return colour_; }
    std::uint64_t Turn() const { return turn_; }
    const Traps& GetTraps() const { return traps_; }
    std::size_t PendingKeys() const { return keys_.Size(); }
    // What the program has read and sounded so far, for what the screen cannot show.
    std::uint64_t KeysRead() const { return keysRead_; }
    const std::string& LastKeyRead() const { return lastKeyRead_; }
    std::uint64_t Beeps() const { return beeps_; }

  protected:
    // Called from a checkpoint when the turn set by SetPeriodicDue is reached.
    virtual void Periodic() = 0;
    virtual void PlayBeep() = 0;
    virtual std::string CurrentTimeOfDay() const = 0;

    // The turn at which Periodic runs next (a Periodic that sets none runs
    // again after the interval).
    void SetPeriodicDue(std::uint64_t turn);
    // Counts from this turn: an interval chosen inside Periodic must not wait
    // out the one it replaces.
    void SetPeriodicInterval(std::uint64_t turns) {
        periodicInterval_ = turns;
        SetPeriodicDue(turn_ + turns);
    }
    void Give(const Input& input);
    void QueueKey(std::string key) { keys_.Push(std::move(key)); }
    // What the keyboard typed, as UTF-8: one key a code page 932 character.
    void QueueTypedText(std::string_view utf8);
    void PressFunctionKey(int key);
    // Whether the screen or the key labels changed since it was last shown.
    bool ScreenChanged() const { return screenChanged_; }
    // The canvas rows drawn on since then (text included); all others are as shown.
    RowSpan DrawnRows() const { return drawnRows_; }
    void MarkScreenShown() {
        screenChanged_ = false;
        drawnRows_ = {};
    }
    // How often ReadKey has found no key: a count that grows while the program polls for one.
    std::uint64_t EmptyKeyReads() const { return emptyKeyReads_; }

  private:
    // An operation's checkpoint, on entry. Defined in OperationEntry.cpp; the
    // tests and the benchmarks link OperationProbe's instead, which also tells
    // a watcher of the operation first.
    void Enter(Operation op);
    void Service();
    void UpdateDue();
    // Rows top to bottom, inclusive, clipped to the canvas.
    void Drawn(long long top, long long bottom);
    int MapX(float x) const;
    int MapY(float y) const;

    std::uint64_t turn_ = 0;
    std::uint64_t due_ = 0;
    std::uint64_t periodicDue_ = 0;
    std::uint64_t periodicInterval_ = 1024;
    std::uint64_t emptyKeyReads_ = 0;
    std::uint64_t keysRead_ = 0;
    std::string lastKeyRead_;
    std::uint64_t beeps_ = 0;

    Canvas canvas_;
    TextGrid text_;
    std::vector<GraphicsText> graphicsTexts_;
    KeyQueue keys_;
    Traps traps_;
    std::array<std::string, kFunctionKeys> labels_{};
    std::uint8_t colour_ = 7;
    double originX_ = 0, originY_ = 0, scaleX_ = 1, scaleY_ = 1;
    bool screenChanged_ = false;  // nothing to show before the program draws
    RowSpan drawnRows_;
};

}  // namespace console
