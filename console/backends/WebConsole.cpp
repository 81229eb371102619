#include "WebConsole.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "console/ChangedRows.h"
#include "console/Frame.h"
#include "console/FrameLayout.h"
#include "console/KeyBar.h"
#include "console/ScreenWords.h"
#include "console/TimeOfDay.h"

namespace console {
namespace {

// The page's script (web/index.html) keeps the input; the program takes it
// from there one item at a time, since the page may not call into the
// program while it is suspended in a sleep.
EM_JS(int, web_next_input, (char* text, int capacity), {
    const item = Module.tamatsukiTakeInput();
    if (!item) return -1;
    if (item.functionKey) return item.functionKey;
    stringToUTF8(item.text, text, capacity);
    return 0;
});

// Rows [first, first + rows) of the frame, as R, G, B, A bytes.
EM_JS(void, web_present, (const void* pixels, int width, int first, int rows), {
    Module.tamatsukiPresent(HEAPU8.subarray(pixels, pixels + width * rows * 4), width, first, rows);
});

constexpr double kFrameMs = 15;  // a display frame, and a fast step
// A program that polls for a key on a still screen sleeps this long at most:
// a key ends the sleep at once, and nothing else is waited for.
constexpr double kKeyWaitMs = 1000;

// Sleeps for the time given, or until the page has input for the program.
// clang-format off
EM_ASYNC_JS(void, web_wait, (double milliseconds), {
    await new Promise(function(resolve) {
        function wake() {
            clearTimeout(timer);
            Module.tamatsukiWake = null;
            resolve();
        }
        const timer = setTimeout(wake, milliseconds);
        Module.tamatsukiWake = wake;
    });
});
// Sleeps until the browser has painted what was presented, or until the page
// has input: a display frame, and 100 ms at most where it does not paint.
EM_ASYNC_JS(void, web_wait_paint, (), {
    await new Promise(function(resolve) {
        function wake() {
            clearTimeout(timer);
            Module.tamatsukiWake = null;
            resolve();
        }
        const timer = setTimeout(wake, 100);
        requestAnimationFrame(function() { setTimeout(wake, 0); });
        Module.tamatsukiWake = wake;
    });
});
// clang-format on

EM_JS(void, web_say, (const char* utf8), { Module.tamatsukiSay(UTF8ToString(utf8)); });
// A beep `delay` seconds from now: when its turn falls due.
EM_JS(void, web_beep, (double delay), { Module.tamatsukiBeep(delay); });
EM_JS(void, web_ended, (), { Module.tamatsukiEnded(); });

}  // namespace

// The browser had control just before the program began: no wait is owed yet.
WebConsole::WebConsole()
    : lastYield_(emscripten_get_now()), frame_(new std::uint32_t[kFrameWidth * kFrameHeight]) {
    SetPeriodicInterval(WindowPacing::kMovingInterval);
    pacing_.Start(Turn(), Pacer::Clock::now());
}

void WebConsole::Run(const std::function<void(Console&)>& program) {
    try {
        program(*this);
    } catch (const ProgramEnd&) {}
    Present();
    web_ended();
}

void WebConsole::TakeInput() {
    char text[64];
    for (;;) {
        int item = web_next_input(text, sizeof text);
        if (item < 0) return;
        if (item > 0) {
            PressFunctionKey(item);
            continue;
        }
        QueueTypedText(text);
    }
}

// Paced as a desktop window is (WindowPacing), but a wait costs the page a
// timer and the unwinding of the program's stack, so it waits only once it is
// a display frame ahead of its clock, or a frame has passed since the browser
// had control. A present follows a wait, so what is shown is on time; a beep
// is played when its turn falls due. On a still screen the program sleeps
// until its clock or the next input, and while it polls for a key until the
// key, so that an idle page costs next to nothing.
void WebConsole::Periodic() {
    const std::size_t keysBefore = PendingKeys();
    pacing_.NoteScreen(ScreenChanged(), Pacer::Clock::now());
    TakeInput();
    const double now = emscripten_get_now();
    // The first frame at once; after it, one a display frame at most.
    if (ScreenChanged() && (!framePresented_ || now - lastPresent_ >= kFrameMs)) Present();
    const bool input = GetTraps().Ready() || PendingKeys() > keysBefore;
    const auto wait = pacing_.After(Turn(), Pacer::Clock::now(), input, programFrameShown_);
    SetPeriodicInterval(pacing_.Interval());
    // Polling for a key, the program's clock is nobody's debt: the key starts it anew.
    const bool keyWait =
        pacing_.Interval() == WindowPacing::kStillInterval && EmptyKeyReads() != keyReadsSeen_;
    keyReadsSeen_ = EmptyKeyReads();
    double waitMs = std::chrono::duration<double, std::milli>(wait).count();
    if (keyWait) waitMs = std::max(waitMs, kKeyWaitMs);
    // The start screen is painted before the program goes on: on a slow
    // device its running on would hold the paint back.
    if (firstPresentUnfinished_)
        web_wait_paint();
    else if (waitMs >= kFrameMs || now - lastYield_ >= kFrameMs)
        web_wait(waitMs);
    else
        return;
    lastYield_ = emscripten_get_now();
    FinishFirstPresent();
}

// The first frame is changed whole. Keeping it to compare the next one with,
// and finding its words for screen readers, wait until the browser has had
// control and so shown it, or until the next present.
void WebConsole::FinishFirstPresent() {
    if (!firstPresentUnfinished_) return;
    firstPresentUnfinished_ = false;
    changed_.Update(frame_.get(), kFrameWidth, kFrameHeight);
    if (words_.Update(*this)) web_say(words_.NewLines().c_str());
}

void WebConsole::Present() {
    FinishFirstPresent();
    // Only what was drawn on is composed and compared again: a step costs its rows.
    const RowSpan drawn = framePresented_ ? DrawnRows() : RowSpan{0, Canvas::kHeight};
    // In the bytes image data takes, R, G, B, A: handed over as they are.
    ComposeFrame(GetCanvas(), GetText(), frame_.get(), Canvas::kWidth, drawn, PixelOrder::Rgba);
    DrawKeyBar(*this, frame_.get() + Canvas::kWidth * Canvas::kHeight, Canvas::kWidth,
               PixelOrder::Rgba);
    const RowSpan rows = !framePresented_
                             ? RowSpan{0, kFrameHeight}
                             : changed_.Update(frame_.get(), kFrameWidth, kFrameHeight, drawn)
                                   .With(changed_.Update(frame_.get(), kFrameWidth, kFrameHeight,
                                                         {Canvas::kHeight, kFrameHeight}));
    if (!rows.Empty()) {
        const std::size_t begin = static_cast<std::size_t>(rows.first) * kFrameWidth;
        web_present(frame_.get() + begin, kFrameWidth, rows.first, rows.end - rows.first);
    }
    if (!framePresented_)
        firstPresentUnfinished_ = true;
    else if (words_.Update(*this))
        web_say(words_.NewLines().c_str());
    if (ScreenChanged() && Turn() > 0) programFrameShown_ = true;
    MarkScreenShown();
    framePresented_ = true;
    lastPresent_ = emscripten_get_now();
}

void WebConsole::PlayBeep() {
    web_beep(std::chrono::duration<double>(pacing_.Ahead(Turn(), Pacer::Clock::now())).count());
}

std::string WebConsole::CurrentTimeOfDay() const {
    return LocalTimeOfDay();
}

}  // namespace console
