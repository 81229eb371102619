/*
 * Shows the console's screen in an SDL window and paces the running program in real time. Open
 * sets up SDL, then the window, then the sound device, and shows a first frame; Run calls the
 * program. Periodic, due at intervals counted in turns, reads events, shows changes, rests the
 * audio device and sleeps off the time the program is ahead. Events become queued keys,
 * function-key presses or a ProgramEnd exception, which unwinds the program back to Run. The
 * methods share one Impl, whose scale and offsets, set while presenting, also turn a click into a
 * place on the key bar.
 */
#include "WindowConsole.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "console/Frame.h"
#include "console/KeyBar.h"
#include "console/Pacer.h"
#include "console/TimeOfDay.h"

namespace console {
namespace {

// Canvas rows come first and the bar's rows follow, in the frame buffer as in the window, so y >=
// Canvas::kHeight means the bar.
constexpr int kFrameHeight = Canvas::kHeight + kKeyBarHeight;
constexpr int kStartScale = 2;

// A short tone and the gap after it, queued as one piece so that beeps in a
// row are heard one after another, never blocking the program.
class Beeper {
  public:
    static constexpr int kRate = 48000;

    // On failure device_ stays 0, which turns the other methods into no-ops, and the warning tells
    // the user why there is no sound. SDL_GetError is read before the subsystem is shut, while the
    // message is still that of the failed call.
    bool Open(std::string& warning) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            warning =
                std::string("no audio device (") + SDL_GetError() + "); running without sound.";
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        // With no callback given, the device plays what SDL_QueueAudio hands it. Allowing no
        // format changes makes SDL convert for the hardware, so the tone can always be made as
        // 48,000 mono 16-bit samples a second. The device starts paused.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            warning =
                std::string("no audio device (") + SDL_GetError() + "); running without sound.";
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        MakeTone();
        return true;
    }
    // Clearing device_ makes a second call harmless and keeps the subsystem's quit paired with its
    // one successful start.
    void Close() {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
    void Beep() {
        if (device_ == 0) return;
        // A storm of beeps must not queue up minutes of sound.
        constexpr Uint32 kMaxQueued = kRate * sizeof(Sint16);
        // The limit is 96,000 bytes, one second of sound. A piece is 3,840 samples or 7,680 bytes,
        // so with nothing played yet twelve pieces (92,160 bytes) still admit a thirteenth, and
        // the next beep is dropped.
        if (SDL_GetQueuedAudioSize(device_) > kMaxQueued) return;
        SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(Sint16)));
        if (!playing_) SDL_PauseAudioDevice(device_, 0);
        playing_ = true;
    }
    // A device left running plays silence and wakes its thread every few
    // milliseconds: between beeps it is paused.
    void PauseWhenDone() {
        if (playing_ && SDL_GetQueuedAudioSize(device_) == 0) {
            SDL_PauseAudioDevice(device_, 1);
            playing_ = false;
        }
    }

  private:
    // Builds 2,400 samples of tone and 1,440 of silence, 80 ms together. The tone rises and falls
    // over 3 ms, because a sine cut off sharply clicks: at sample 72, 1.5 ms in, the envelope is
    // 0.5, and from 3 ms to 47 ms it is 1.
    void MakeTone() {
        constexpr double kFrequency = 2000, kToneSeconds = 0.05, kGapSeconds = 0.03, kFade = 0.003;
        const int tone = static_cast<int>(kRate * kToneSeconds);
        tone_.assign(tone + static_cast<int>(kRate * kGapSeconds), 0);
        for (int i = 0; i < tone; ++i) {
            double t = static_cast<double>(i) / kRate;
            double envelope = std::min({1.0, t / kFade, (kToneSeconds - t) / kFade});
            tone_[i] = static_cast<Sint16>(9000 * envelope * std::sin(2 * M_PI * kFrequency * t));
        }
    }

    SDL_AudioDeviceID device_ = 0;
    bool playing_ = false;
    std::vector<Sint16> tone_;
};

}  // namespace

struct WindowConsole::Impl {
    SDL_Window* window = nullptr;
    Beeper beeper;
    Pacer pacer;
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(Canvas::kWidth * kFrameHeight);
    int scale = kStartScale, offsetX = 0, offsetY = 0;
    // True from the start, so that the first present works out the scale and paints the margins.
    bool layoutChanged = true;
    int framesPresented = 0;
    Pacer::Clock::time_point lastPresent{};
    Pacer::Clock::time_point lastChange{};
    // One frame at 60 Hz, kept when the display does not report its refresh rate.
    std::chrono::nanoseconds frameInterval{16'666'667};
};

WindowConsole::WindowConsole(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    SetPeriodicInterval(1024);
    impl_->pacer.Start(Turn(), Pacer::Clock::now());
}

// The audio device and the window go before SDL_Quit, which shuts down the subsystems they belong
// to.
WindowConsole::~WindowConsole() {
    impl_->beeper.Close();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

WindowConsole::Opened WindowConsole::Open(const std::string& caption) {
    Opened opened;
    // A 640 × 400 canvas needs no GPU: the plain software path starts faster
    // and takes a fraction of the memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        opened.error =
            std::string("Cannot open a window: no display is available (") + SDL_GetError() + ").";
        return opened;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    Canvas::kWidth * kStartScale, kFrameHeight * kStartScale,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        opened.error = std::string("Cannot open a window (") + SDL_GetError() + ").";
        SDL_Quit();
        return opened;
    }
    SDL_SetWindowMinimumSize(impl->window, Canvas::kWidth, kFrameHeight);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        impl->frameInterval = std::chrono::nanoseconds(1'000'000'000 / mode.refresh_rate);
    // Missing sound is only a warning: the console opens all the same.
    impl->beeper.Open(opened.warning);
    SDL_StartTextInput();
    // The constructor is private, which std::make_unique could not reach.
    opened.console.reset(new WindowConsole(std::move(impl)));
    opened.console->PresentFrame();
    return opened;
}

// Closing the window ends the program by an exception thrown from within its own console calls, so
// the program's destructors run on the way here. Other exceptions pass through to the caller.
int WindowConsole::Run(const std::function<void(Console&)>& program) {
    try {
        program(*this);
    } catch (const ProgramEnd&) {}
    return 0;
}

// While the screen moves, the periodic work comes every 1,024 turns (1.5 ms),
// so that each step keeps to its time; on a still screen (a key wait) every
// 65,536 turns (100 ms). The sleep waits on the event queue, so a waiting
// program costs next to no CPU and still takes a key at once. Input starts
// the clock anew: the turns of a key wait are nobody's business, and what the
// key sets going (a redraw, a run) then starts on time.
void WindowConsole::Periodic() {
    constexpr std::uint64_t kMovingInterval = 1024, kStillInterval = 65536;
    constexpr auto kStillAfter = std::chrono::milliseconds(100);
    for (;;) {
        if (ScreenChanged()) impl_->lastChange = Pacer::Clock::now();
        // Counted before polling, so that only keys arriving in this round restart the clock, not
        // keys the program has left unread.
        const std::size_t keysBefore = PendingKeys();
        PollAndPresent();
        impl_->beeper.PauseWhenDone();
        auto now = Pacer::Clock::now();
        if (GetTraps().Ready() || PendingKeys() > keysBefore) {
            impl_->pacer.Start(Turn(), now);
            impl_->lastChange = now;
            SetPeriodicInterval(kMovingInterval);
            return;
        }
        SetPeriodicInterval(now - impl_->lastChange < kStillAfter ? kMovingInterval
                                                                  : kStillInterval);
        auto wait = impl_->pacer.WaitAt(Turn(), now);
        // A wait of zero or less means that the program is on time or late, and it goes on at
        // once. Under 2 ms a plain sleep will do.
        if (wait < std::chrono::milliseconds(2)) {
            if (wait.count() > 0) std::this_thread::sleep_for(wait);
            return;
        }
        // Whole milliseconds on the event queue, the rest asleep.
        auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait);
        // The null pointer leaves the event in the queue for HandleEvents in the next round, where
        // the wait is worked out afresh; a mere mouse movement thus does not cut the pause short.
        // With no event, a wait of 12.4 ms is 12 ms here and 0.4 ms asleep.
        if (!SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds.count()))) {
            std::this_thread::sleep_for(wait - milliseconds);
            return;
        }
    }
}

void WindowConsole::PollAndPresent() {
    HandleEvents();
    auto now = Pacer::Clock::now();
    // At most one frame per refresh interval. A change that comes too soon stays marked and is
    // shown by a later call, together with whatever changed in between.
    if ((impl_->layoutChanged || ScreenChanged()) &&
        now - impl_->lastPresent >= impl_->frameInterval)
        PresentFrame();
}

namespace {

// Gives the text only for keys that type no character of their own. Letters and digits arrive as
// SDL_TEXTINPUT, and returning them here too would enter them twice.
std::string KeyText(SDL_Keycode key) {
    switch (key) {
        case SDLK_RIGHT:
            return keys::kRight;
        case SDLK_LEFT:
            return keys::kLeft;
        case SDLK_UP:
            return keys::kUp;
        case SDLK_DOWN:
            return keys::kDown;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return keys::kReturn;
        case SDLK_ESCAPE:
            return "\x1b";
        case SDLK_BACKSPACE:
            return "\b";
        case SDLK_TAB:
            return "\t";
        default:
            return {};
    }
}

}  // namespace

void WindowConsole::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                throw ProgramEnd{};
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw ProgramEnd{};
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_EXPOSED)
                    impl_->layoutChanged = true;
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode key = event.key.keysym.sym;
                if (key >= SDLK_F1 && key <= SDLK_F10) {
                    // The key codes F1 to F10 are consecutive, so F3 gives 3. Holding a function
                    // key down counts once, while the other keys repeat.
                    if (!event.key.repeat) PressFunctionKey(key - SDLK_F1 + 1);
                } else {
                    QueueKey(KeyText(key));
                }
                break;
            }
            case SDL_TEXTINPUT:
                QueueTypedText(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN: {
                if (event.button.button != SDL_BUTTON_LEFT) break;
                int x = (event.button.x - impl_->offsetX) / impl_->scale;
                int y = (event.button.y - impl_->offsetY) / impl_->scale;
                // The left edge is tested in window pixels because integer division rounds towards
                // zero: at scale 2, a click one pixel left of the frame gives -1 / 2 = 0 and would
                // pass for column 0.
                if (event.button.x >= impl_->offsetX && y >= Canvas::kHeight && y < kFrameHeight) {
                    int key = KeyAtBarX(x);
                    if (key) PressFunctionKey(key);
                }
                break;
            }
            default:
                break;
        }
    }
}

void WindowConsole::PresentFrame() {
    Impl& m = *impl_;
    // Fetched anew for each frame, since resizing the window invalidates the old surface. Without
    // one, the marks for changes stay set and a later call tries again.
    SDL_Surface* surface = SDL_GetWindowSurface(m.window);
    if (!surface) return;
    if (m.layoutChanged) {
        // The largest whole scale at which both sides fit, at least 1. A surface 1,500 pixels wide
        // holds the 640 columns twice; if the height allows 2 as well, the margin at the left is
        // (1500 - 1280) / 2 = 110.
        m.scale = std::max(1, std::min(surface->w / Canvas::kWidth, surface->h / kFrameHeight));
        m.offsetX = (surface->w - Canvas::kWidth * m.scale) / 2;
        m.offsetY = (surface->h - kFrameHeight * m.scale) / 2;
        // Only a new layout needs the margins painted, as each frame covers its own area again.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x10, 0x10, 0x14));
    }
    ComposeFrame(GetCanvas(), GetText(), m.frame.data(), Canvas::kWidth);
    DrawKeyBar(*this, m.frame.data() + Canvas::kWidth * Canvas::kHeight, Canvas::kWidth);

    // When the surface's pixels are laid out as the frame's 0xRRGGBB words, they are copied
    // straight in; for other formats SDL converts and scales.
    const bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000 &&
                        surface->format->Gmask == 0x00FF00 && surface->format->Bmask == 0x0000FF;
    if (direct) {
        SDL_LockSurface(surface);
        auto row = [surface](int y) {
            return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                    y * surface->pitch);
        };
        const int columns = std::min(Canvas::kWidth, (surface->w - m.offsetX) / m.scale);
        const int rows = std::min(kFrameHeight, (surface->h - m.offsetY) / m.scale);
        for (int y = 0; y < rows; ++y) {
            const std::uint32_t* source = m.frame.data() + y * Canvas::kWidth;
            std::uint32_t* first = row(m.offsetY + y * m.scale) + m.offsetX;
            std::uint32_t* target = first;
            for (int x = 0; x < columns; ++x)
                for (int copy = 0; copy < m.scale; ++copy) *target++ = source[x];
            // The first line of each enlarged row is built pixel by pixel, then copied whole for
            // the remaining scale - 1 lines.
            for (int copy = 1; copy < m.scale; ++copy)
                std::copy_n(first, columns * m.scale,
                            row(m.offsetY + y * m.scale + copy) + m.offsetX);
        }
        SDL_UnlockSurface(surface);
    } else {
        SDL_Surface* source =
            SDL_CreateRGBSurfaceWithFormatFrom(m.frame.data(), Canvas::kWidth, kFrameHeight, 32,
                                               Canvas::kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect target{m.offsetX, m.offsetY, Canvas::kWidth * m.scale, kFrameHeight * m.scale};
        SDL_BlitScaled(source, nullptr, surface, &target);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurface(m.window);
    m.layoutChanged = false;
    MarkScreenShown();
    m.lastPresent = Pacer::Clock::now();
    ++m.framesPresented;
}

void WindowConsole::PlayBeep() {
    impl_->beeper.Beep();
}

std::string WindowConsole::CurrentTimeOfDay() const {
    return LocalTimeOfDay();
}

int WindowConsole::FramesPresented() const {
    return impl_->framesPresented;
}

// Reads the window's surface rather than the frame buffer, so scaling and margins are included.
// Points outside give 0, the same as black.
std::uint32_t WindowConsole::WindowPixel(int x, int y) const {
    SDL_Surface* surface = SDL_GetWindowSurface(impl_->window);
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    SDL_LockSurface(surface);
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch +
                    x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    SDL_UnlockSurface(surface);
    return static_cast<std::uint32_t>(r) << 16 | g << 8 | b;
}

void WindowConsole::ResizeForTest(int width, int height) {
    SDL_SetWindowSize(impl_->window, width, height);
    impl_->layoutChanged = true;
}

// Goes through the event queue like a real close, so the program ends when the events are next
// read, not inside this call.
void WindowConsole::RequestClose() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace console
