#include "Console.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <utility>

#include "Cp932.h"

namespace console {

void Console::Service() {
    struct DueUpdate {
        Console& console;
        ~DueUpdate() { console.UpdateDue(); }
    } update{*this};
    if (turn_ >= periodicDue_) {
        periodicDue_ = turn_ + periodicInterval_;
        Periodic();
    }
    if (traps_.Ready()) traps_.ServiceOne();
}

void Console::UpdateDue() {
    due_ = traps_.Ready() ? turn_ + 1 : periodicDue_;
}

void Console::SetPeriodicDue(std::uint64_t turn) {
    periodicDue_ = turn;
    UpdateDue();
}

void Console::QueueTypedText(std::string_view utf8) {
    const std::string typed = Cp932FromTypedText(utf8);
    for (std::size_t pos = 0; pos < typed.size();) {
        std::size_t length = DecodeCp932(typed, pos).length;
        keys_.Push(typed.substr(pos, length));
        pos += length;
    }
}

void Console::PressFunctionKey(int key) {
    traps_.Press(key);
    UpdateDue();
}

int Console::MapX(float x) const {
    return static_cast<int>(std::lround((x - originX_) * scaleX_));
}
int Console::MapY(float y) const {
    return static_cast<int>(std::lround((y - originY_) * scaleY_));
}

void Console::SetCoordinates(float x1, float y1, float x2, float y2) {
    Enter(Operation::SetCoordinates);
    assert(x1 != x2 && y1 != y2);
    originX_ = x1;
    originY_ = y1;
    scaleX_ = (Canvas::kWidth - 1) / (x2 - x1);
    scaleY_ = (Canvas::kHeight - 1) / (y2 - y1);
}

void Console::ClearScreen() {
    Enter(Operation::ClearScreen);
    canvas_.Clear();
    text_.Clear();
    screenChanged_ = true;
}

void Console::SetColor(float colour) {
    Enter(Operation::SetColor);
    colour_ = static_cast<std::uint8_t>(static_cast<int>(colour) & 15);
}

void Console::Locate(float column, float row) {
    Enter(Operation::Locate);
    text_.Locate(static_cast<int>(column), static_cast<int>(row));
}

void Console::Print(std::string_view text, LineEnd end) {
    Enter(Operation::Print);
    text_.Print(text, colour_, end == LineEnd::Stay);
    screenChanged_ = true;
}

void Console::Line(float x1, float y1, float x2, float y2, float colour, LineKind kind, float) {
    Enter(Operation::Line);
    auto c = static_cast<std::uint8_t>(static_cast<int>(colour) & 15);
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
            break;
    }
    screenChanged_ = true;
}

void Console::Circle(float x, float y, float radius, float colour, CircleMode mode) {
    Enter(Operation::Circle);
    auto c = mode == CircleMode::Erase ? std::uint8_t{0}
                                       : static_cast<std::uint8_t>(static_cast<int>(colour) & 15);
    canvas_.Disk(MapX(x), MapY(y), static_cast<int>(std::lround(radius * scaleX_)), c);
    screenChanged_ = true;
}

void Console::DrawText(float x, float y, std::string_view text, float sx, float sy, float colour) {
    Enter(Operation::DrawText);
    canvas_.Text(MapX(x), MapY(y), text, static_cast<int>(sx), static_cast<int>(sy),
                 static_cast<std::uint8_t>(static_cast<int>(colour) & 15));
    screenChanged_ = true;
}

void Console::SetKeyLabel(int key, std::string_view label) {
    Enter(Operation::SetKeyLabel);
    assert(key >= 1 && key <= kFunctionKeys);
    labels_[key - 1] = label;
    screenChanged_ = true;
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
    return keys_.Pop();
}

float Console::CodeOf(std::string_view text) {
    return text.empty() ? 0.0f : static_cast<float>(static_cast<std::uint8_t>(text[0]));
}

std::string Console::DecimalText(float number) {
    char buffer[32];
    if (std::nearbyint(number) == number && std::fabs(number) < 1e9f)
        std::snprintf(buffer, sizeof buffer, "%s%ld", number < 0 ? "" : " ", std::lround(number));
    else
        std::snprintf(buffer, sizeof buffer, "%s%g", number < 0 ? "" : " ", number);
    return buffer;
}

void Console::Beep() {
    Enter(Operation::Beep);
    PlayBeep();
}

void Console::EndProgram() {
    Enter(Operation::EndProgram);
    throw ProgramEnd{};
}

}  // namespace console
