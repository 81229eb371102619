#include "WebConsole.h"

#include <emscripten.h>

#include <chrono>
#include <string>
#include <vector>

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

EM_JS(void, web_present, (const void* pixels, int width, int height), {
    Module.tamatsukiPresent(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height);
});

EM_JS(void, web_say, (const char* utf8), { Module.tamatsukiSay(UTF8ToString(utf8)); });
EM_JS(void, web_beep, (), { Module.tamatsukiBeep(); });
EM_JS(void, web_ended, (), { Module.tamatsukiEnded(); });

}  // namespace

WebConsole::WebConsole() : frame_(kFrameWidth * kFrameHeight) {
    SetPeriodicInterval(1024);
    pacer_.Start(Turn(), Pacer::Clock::now());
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

// The program waits on its turns' clock; the browser gets control back in
// every sleep, and at least once a frame when the program is behind.
void WebConsole::Periodic() {
    TakeInput();
    const double now = emscripten_get_now();
    // The first frame at once; after it, one a display frame at most.
    if (ScreenChanged() && (!framePresented_ || now - lastPresent_ >= 15)) Present();
    auto wait = pacer_.WaitAt(Turn(), Pacer::Clock::now());
    const double waitMs = std::chrono::duration<double, std::milli>(wait).count();
    if (waitMs >= 4 || now - lastYield_ >= 16) {
        emscripten_sleep(static_cast<unsigned>(waitMs));
        lastYield_ = emscripten_get_now();
        TakeInput();
    }
}

void WebConsole::Present() {
    ComposeFrame(GetCanvas(), GetText(), frame_.data(), Canvas::kWidth);
    DrawKeyBar(*this, frame_.data() + Canvas::kWidth * Canvas::kHeight, Canvas::kWidth);
    // ImageData wants the bytes R, G, B, A: swap red and blue of 0xAARRGGBB.
    for (std::uint32_t& p : frame_) p = (p & 0xFF00FF00u) | (p >> 16 & 0xFF) | (p & 0xFF) << 16;
    web_present(frame_.data(), kFrameWidth, kFrameHeight);
    if (words_.Update(*this)) web_say(words_.NewLines().c_str());
    MarkScreenShown();
    framePresented_ = true;
    lastPresent_ = emscripten_get_now();
}

void WebConsole::PlayBeep() {
    web_beep();
}

std::string WebConsole::CurrentTimeOfDay() const {
    return LocalTimeOfDay();
}

}  // namespace console
