#include "SdlConsole.h"

#include <sys/stat.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "SdlConsoleImpl.h"

namespace console {

SdlConsole::SdlConsole(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    SetFrameInterval(impl_->frameInterval);
}

SdlConsole::~SdlConsole() {
    impl_->beeper.Close();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

namespace {

// A Wayland session is its socket: WAYLAND_DISPLAY, a name in XDG_RUNTIME_DIR
// or a path. Without one, the Wayland library itself prints errors on trying.
bool HasWaylandSocket() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return false;
    std::string path = name;
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime) return false;
        path = std::string(runtime) + "/" + path;
    }
    struct stat seen {};
    return stat(path.c_str(), &seen) == 0 && S_ISSOCK(seen.st_mode);
}

// Which video driver to try when the user named none: the servers the
// session says it has. Left to itself, SDL falls back to drivers that draw
// where nobody sees (offscreen, dummy), and its Wayland probe prints to the
// terminal when there is no Wayland session.
const char* SessionVideoDrivers() {
    const char* x11 = std::getenv("DISPLAY");
    const bool hasWayland = HasWaylandSocket(), hasX11 = x11 && *x11;
    if (hasWayland) return hasX11 ? "wayland,x11" : "wayland";
    return hasX11 ? "x11" : nullptr;
}

bool UserChoseVideoDriver() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen && *chosen;
}

// The sound servers first; ALSA itself only where there is a sound card, since
// without one it prints a page of errors before it gives up.
void PreferSoundServers() {
    bool soundCard = false;
    if (std::FILE* cards = std::fopen("/proc/asound/cards", "r")) {
        int c = std::fgetc(cards);
        soundCard = c != EOF && c != '-';  // "--- no soundcards ---"
        std::fclose(cards);
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER,
                soundCard ? "pipewire,pulseaudio,alsa,sndio" : "pipewire,pulseaudio");
}

WindowPlacement StartPlacement(SDL_Window* window) {
    int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 &&
        SDL_GetDisplayBounds(display, &usable) != 0)
        usable = {0, 0, kFrameWidth, kFrameHeight};
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom,
                                 &borders.right) != 0 ||
        (borders.top | borders.left | borders.bottom | borders.right) == 0)
        borders = kAssumedBorders;
    return ChooseStartPlacement({usable.x, usable.y, usable.w, usable.h}, borders);
}

}  // namespace

SdlConsole::Opened SdlConsole::Open(const std::string& caption) {
    Opened opened;
    const char* noDisplay = "Cannot open a window: no display is available";
    const bool userChoseDriver = UserChoseVideoDriver();
    if (!userChoseDriver) {
        const char* drivers = SessionVideoDrivers();
        if (!drivers) {
            opened.error = std::string(noDisplay) +
                           " (DISPLAY is not set, and WAYLAND_DISPLAY names no Wayland socket).";
            return opened;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    }
    // A 640 × 400 canvas needs no GPU: the plain software path starts faster
    // and takes a fraction of the memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // An X server that has just let a client go now and then refuses the
    // next one; a moment later it takes it.
    bool initialised = false;
    for (int attempt = 0; attempt < 3 && !initialised; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        initialised = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!initialised) {
        opened.error = std::string(noDisplay) + " (" + SDL_GetError() + ").";
        return opened;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!userChoseDriver && (driver == "offscreen" || driver == "dummy")) {
        opened.error = std::string(noDisplay) + ".";
        SDL_Quit();
        return opened;
    }
    auto impl = std::make_unique<Impl>();
    impl->window =
        SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kFrameWidth, kFrameHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!impl->window) {
        opened.error = std::string("Cannot open a window (") + SDL_GetError() + ").";
        SDL_Quit();
        return opened;
    }
    SDL_SetWindowMinimumSize(impl->window, kFrameWidth, kFrameHeight);
    // The window's borders are known once it is shown.
    WindowPlacement placement = StartPlacement(impl->window);
    SDL_SetWindowSize(impl->window, placement.width, placement.height);
    SDL_SetWindowPosition(impl->window, placement.x, placement.y);
    SDL_ShowWindow(impl->window);
    WindowPlacement framed = StartPlacement(impl->window);
    if (framed.scale != placement.scale || framed.x != placement.x || framed.y != placement.y) {
        SDL_SetWindowSize(impl->window, framed.width, framed.height);
        SDL_SetWindowPosition(impl->window, framed.x, framed.y);
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        impl->frameInterval = std::chrono::nanoseconds(1'000'000'000 / mode.refresh_rate);
    PreferSoundServers();
    std::string warning;
    impl->beeper.Open(warning);
    SDL_StartTextInput();
    opened.console.reset(new SdlConsole(std::move(impl)));
    if (!warning.empty()) opened.console->Warn(warning);
    opened.console->PresentFrame();
    return opened;
}

// The sleep waits on the event queue, so a waiting program costs next to no
// CPU and still takes a key at once.
bool SdlConsole::Wait(std::chrono::nanoseconds wait, bool) {
    if (wait < std::chrono::milliseconds(2)) {
        if (wait.count() > 0) std::this_thread::sleep_for(wait);
        return false;
    }
    // Whole milliseconds on the event queue, the rest asleep.
    auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait);
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds.count()))) return true;
    std::this_thread::sleep_for(wait - milliseconds);
    return false;
}

void SdlConsole::Tend() {
    impl_->beeper.PauseWhenDone();
}

namespace {

const std::string& KeyText(SDL_Keycode key) {
    static const std::string none;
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
            return keys::kEscape;
        case SDLK_BACKSPACE:
            return keys::kBackspace;
        case SDLK_TAB:
            return keys::kTab;
        default:
            return none;
    }
}

}  // namespace

void SdlConsole::TakeInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                throw ProgramEnd{};
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw ProgramEnd{};
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_EXPOSED)
                    LayoutChanged();
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode key = event.key.keysym.sym;
                if (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))) {
                    if (!event.key.repeat) ToggleFullscreen();
                } else if (key >= SDLK_F1 && key <= SDLK_F10) {
                    if (!event.key.repeat) PressFunctionKey(key - SDLK_F1 + 1);
                    // F2, which the program never reads, asks for the path so far.
                    if (key == SDLK_F2 && !event.key.repeat)
                        impl_->speech.Say(std::string(PathSummary(impl_->path)));
                } else {
                    if (const std::string& text = KeyText(key); !text.empty())
                        Arrive(Input::Key(text));
                }
                break;
            }
            case SDL_TEXTINPUT:
                Arrive(Input::Typed(event.text.text));
                break;
            case SDL_MOUSEBUTTONDOWN: {
                if (event.button.button != SDL_BUTTON_LEFT) break;
                int x, y;
                if (impl_->scaler.Layout().ToFrame(event.button.x, event.button.y, x, y))
                    ClickFrame(x, y);
                break;
            }
            default:
                break;
        }
    }
}

void SdlConsole::Speak(const std::string& said, const std::string&, const std::string& path) {
    impl_->speech.Say(said);
    impl_->path = path;
}

void SdlConsole::ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    LayoutChanged();
}

void SdlConsole::ShowFrame(const std::uint32_t* frame, RowSpan, bool whole) {
    Impl& m = *impl_;
    SDL_Surface* surface = SDL_GetWindowSurface(m.window);
    if (!surface) return;
    const bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000 &&
                        surface->format->Gmask == 0x00FF00 && surface->format->Bmask == 0x0000FF;
    // Sized from the surface itself, every time: it can change size before
    // the event that says so has been read.
    whole = whole || surface->w != m.surfaceWidth || surface->h != m.surfaceHeight;
    if (whole) {
        m.surfaceWidth = surface->w;
        m.surfaceHeight = surface->h;
        m.scaler.SetLayout(ChooseFrameLayout(surface->w, surface->h));
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        if (!direct) m.converted.assign(static_cast<std::size_t>(surface->w) * surface->h, 0);
    }
    FrameScaler::Rows rows;
    if (direct) {
        SDL_LockSurface(surface);
        rows =
            m.scaler.Scale(frame, static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4);
        SDL_UnlockSurface(surface);
    } else {
        rows = m.scaler.Scale(frame, m.converted.data(), surface->w);
        SDL_Surface* source =
            SDL_CreateRGBSurfaceWithFormatFrom(m.converted.data(), surface->w, surface->h, 32,
                                               surface->w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_BlitSurface(source, nullptr, surface, nullptr);
        SDL_FreeSurface(source);
    }
    if (whole) {
        SDL_UpdateWindowSurface(m.window);
    } else if (!rows.Empty()) {
        const SDL_Rect changed{m.scaler.Layout().x, rows.first, m.scaler.Layout().width,
                               rows.end - rows.first};
        SDL_UpdateWindowSurfaceRects(m.window, &changed, 1);
    }
}

void SdlConsole::PlayBeep() {
    impl_->beeper.Beep();
}

}  // namespace console
