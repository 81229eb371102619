#include "WebConsole.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "console/FrameLayout.h"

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

EM_JS(void, web_say, (const char* said, const char* description, const char* path),
      { Module.tamatsukiSay(UTF8ToString(said), UTF8ToString(description), UTF8ToString(path)); });
// A beep `delay` seconds from now: when its turn falls due.
EM_JS(void, web_beep, (double delay), { Module.tamatsukiBeep(delay); });
EM_JS(void, web_ended, (), { Module.tamatsukiEnded(); });

}  // namespace

// The browser had control just before the program began: no wait is owed yet.
WebConsole::WebConsole() : LiveConsole(PixelOrder::Rgba), lastYield_(emscripten_get_now()) {
    SetFrameInterval(std::chrono::milliseconds(static_cast<int>(kFrameMs)));
}

LiveConsole::Clock::time_point WebConsole::Now() const {
    const std::chrono::duration<double, std::milli> sinceLoad(emscripten_get_now());
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(sinceLoad));
}

void WebConsole::Ended() {
    PresentFrame();
    web_ended();
}

void WebConsole::TakeInput() {
    char text[64];
    for (;;) {
        const int item = web_next_input(text, sizeof text);
        if (item < 0) return;
        Arrive(item > 0 ? Input::FunctionKey(item) : Input::Typed(text));
    }
}

// A wait costs the page a timer and the unwinding of the program's stack, so
// it waits only once it is a display frame ahead of its clock, or a frame
// has passed since the browser had control. A present comes before a wait,
// so what is shown is on time; a beep is played when its turn falls due. On
// a still screen the program sleeps until its clock or the next input, and
// while it polls for a key until the key, so that an idle page costs next to
// nothing.
bool WebConsole::Wait(std::chrono::nanoseconds wait, bool forKey) {
    double waitMs = std::chrono::duration<double, std::milli>(wait).count();
    if (forKey) waitMs = std::max(waitMs, kKeyWaitMs);
    // The start screen is painted before the program goes on: on a slow
    // device its running on would hold the paint back.
    if (firstPresentUnfinished_)
        web_wait_paint();
    else if (waitMs >= kFrameMs || emscripten_get_now() - lastYield_ >= kFrameMs)
        web_wait(waitMs);
    else
        return false;
    lastYield_ = emscripten_get_now();
    FinishFirstPresent();
    return true;
}

// The first frame is changed whole. Keeping it to compare the next one with,
// and finding its words for screen readers, wait until the browser has had
// control and so shown it, or until the next present.
void WebConsole::FinishFirstPresent() {
    if (!firstPresentUnfinished_) return;
    firstPresentUnfinished_ = false;
    changed_.Update(Frame(), kFrameWidth, kFrameHeight);
    Narrate();
}

void WebConsole::Speak(const std::string& said, const std::string& description,
                       const std::string& path) {
    web_say(said.c_str(), description.c_str(), path.c_str());
}

// The frame is in the bytes image data takes, R, G, B, A: handed over as it is.
void WebConsole::ShowFrame(const std::uint32_t* frame, RowSpan drawn, bool) {
    FinishFirstPresent();
    // Only what was drawn on is compared again: a step costs its rows.
    const RowSpan rows = !framePresented_
                             ? RowSpan{0, kFrameHeight}
                             : changed_.Update(frame, kFrameWidth, kFrameHeight, drawn)
                                   .With(changed_.Update(frame, kFrameWidth, kFrameHeight,
                                                         {Canvas::kHeight, kFrameHeight}));
    if (!rows.Empty()) {
        const std::size_t begin = static_cast<std::size_t>(rows.first) * kFrameWidth;
        web_present(frame + begin, kFrameWidth, rows.first, rows.end - rows.first);
    }
    if (!framePresented_) firstPresentUnfinished_ = true;
    framePresented_ = true;
}

void WebConsole::PlayBeep() {
    web_beep(std::chrono::duration<double>(AheadOfClock()).count());
}

}  // namespace console
