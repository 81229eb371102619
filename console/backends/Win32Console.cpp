#include "Win32Console.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: the others build on it.
#include <imm.h>
#include <mmsystem.h>
#include <oleacc.h>
#include <windowsx.h>
#undef DrawText

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "console/BeepTone.h"
#include "console/FrameLayout.h"
#include "console/FrameScaler.h"

namespace console {
namespace {

constexpr wchar_t kWindowClass[] = L"TamatsukiWindow";
constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;

std::wstring Wide(const std::string& utf8) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string Utf8(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The beep on the default wave device: each beep is one queued buffer of the
// shared tone, after a buffer of silence as long as the program runs ahead of
// its clock (while it rests, minimised), so that the tone starts when its
// bounce is due; with every buffer in flight (a storm of beeps, a second of
// sound queued) a beep is dropped rather than queued for minutes. A device
// that fails (a headset pulled out) is closed and tried again at a beep, once
// a second at most, so that sound comes back with a device. A device that
// has been silent for longer than any gap between a run's bounces is closed
// until the next beep: an open one keeps its driver streaming, at a waiting
// program's cost.
class WaveBeeper {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kIdleClose{5};

    bool Open() {
        if (device_) return true;
        lastTry_ = lastBeep_ = Clock::now();
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = kBeepRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = kBeepRate * 2;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            device_ = nullptr;
            broken_ = true;
            return false;
        }
        broken_ = false;
        if (tone_.empty()) tone_ = BeepTone(kBeepRate);
        queuedUntil_ = {};
        return true;
    }
    void Close() {
        if (!device_) return;
        waveOutReset(device_);
        for (Headers* set : {&headers_, &silences_})
            for (WAVEHDR& header : *set) {
                if (header.dwFlags & WHDR_PREPARED)
                    waveOutUnprepareHeader(device_, &header, sizeof header);
                header = {};
            }
        waveOutClose(device_);
        device_ = nullptr;
    }
    // Whether sound can be heard: false once the device failed or was missing.
    bool Available() const { return !broken_; }
    void RestWhenIdle() {
        if (!device_ || Clock::now() - lastBeep_ < kIdleClose) return;
        for (const Headers* set : {&headers_, &silences_})
            for (const WAVEHDR& header : *set)
                if (header.dwFlags & WHDR_INQUEUE) return;
        Close();
    }
    void Beep(std::chrono::nanoseconds lead) {
        if (!device_) {
            if (broken_ && Clock::now() - lastTry_ < std::chrono::seconds(1)) return;
            if (!Open()) return;
        }
        const Clock::time_point now = lastBeep_ = Clock::now();
        // After what is queued already: the silence makes up only the rest of the lead.
        const Clock::time_point free = std::max(now, queuedUntil_);
        const auto silence =
            std::clamp(std::chrono::duration_cast<std::chrono::microseconds>(now + lead - free),
                       std::chrono::microseconds(0), kLongestLead);
        const std::size_t silentSamples =
            static_cast<std::size_t>(silence.count()) * kBeepRate / 1000000;
        if (silentSamples > 0 && !Queue(silences_, silence_.data(), silentSamples)) return;
        if (!Queue(headers_, tone_.data(), tone_.size())) return;
        queuedUntil_ =
            free + silence + std::chrono::microseconds(tone_.size() * 1000000 / kBeepRate);
    }

  private:
    static constexpr std::chrono::microseconds kLongestLead{150000};
    using Headers = std::array<WAVEHDR, 13>;  // 13 × 80 ms: about a second

    // The samples into a free header of the set; false if the device failed.
    bool Queue(Headers& headers, std::int16_t* samples, std::size_t count) {
        for (WAVEHDR& header : headers) {
            if (header.dwFlags & WHDR_INQUEUE) continue;
            if (header.dwFlags & WHDR_PREPARED)
                waveOutUnprepareHeader(device_, &header, sizeof header);
            header = {};
            header.lpData = reinterpret_cast<LPSTR>(samples);
            header.dwBufferLength = static_cast<DWORD>(count * sizeof(std::int16_t));
            if (waveOutPrepareHeader(device_, &header, sizeof header) != MMSYSERR_NOERROR ||
                waveOutWrite(device_, &header, sizeof header) != MMSYSERR_NOERROR) {
                Close();
                broken_ = true;
                lastTry_ = Clock::now();
                return false;
            }
            return true;
        }
        return false;  // every buffer in flight: dropped
    }

    HWAVEOUT device_ = nullptr;
    bool broken_ = false;
    std::vector<std::int16_t> tone_;
    std::vector<std::int16_t> silence_ =
        std::vector<std::int16_t>(kLongestLead.count() * kBeepRate / 1000000, 0);
    Headers headers_{}, silences_{};
    Clock::time_point lastTry_{}, lastBeep_{}, queuedUntil_{};
};

// Per-monitor DPI functions of Windows 10 1607 and later, looked up at run
// time so that earlier versions still start.
struct DpiFunctions {
    using Adjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    using OfWindow = UINT(WINAPI*)(HWND);
    Adjust adjust = nullptr;
    OfWindow ofWindow = nullptr;
};

const DpiFunctions& Dpi() {
    static const DpiFunctions functions = [] {
        DpiFunctions f;
        if (HMODULE user = GetModuleHandleW(L"user32.dll")) {
            f.adjust = reinterpret_cast<DpiFunctions::Adjust>(
                reinterpret_cast<void*>(GetProcAddress(user, "AdjustWindowRectExForDpi")));
            f.ofWindow = reinterpret_cast<DpiFunctions::OfWindow>(
                reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")));
        }
        return f;
    }();
    return functions;
}

const std::string& KeyText(WPARAM key) {
    static const std::string none;
    switch (key) {
        case VK_RIGHT:
            return keys::kRight;
        case VK_LEFT:
            return keys::kLeft;
        case VK_UP:
            return keys::kUp;
        case VK_DOWN:
            return keys::kDown;
        case VK_RETURN:
            return keys::kReturn;
        case VK_ESCAPE:
            return keys::kEscape;
        case VK_BACK:
            return keys::kBackspace;
        case VK_TAB:
            return keys::kTab;
        default:
            return none;
    }
}

// UI Automation's LiveSetting property, which the SDK's headers of mingw-w64 lack.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long kLivePolite = 1;

// What a screen reader is told: a polite live region (a static child of
// the window, out of sight) whose text is what the narrator says, and the
// window's accessible description. Narrator and NVDA follow both.
struct ScreenReaderWords {
    HWND live = nullptr;
    IAccPropServices* properties = nullptr;  // none where the system offers none

    void Open(HWND window, HINSTANCE instance) {
        live = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                               window, nullptr, instance, nullptr);
        initialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        if (!initialized ||
            FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&properties))))
            properties = nullptr;
        if (properties && live) {
            VARIANT polite{};
            polite.vt = VT_I4;
            polite.lVal = kLivePolite;
            properties->SetHwndProp(live, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    kLiveSettingProperty, polite);
        }
    }
    void Say(const std::string& utf8) {
        if (!live || utf8.empty()) return;
        std::wstring text = Wide(utf8);
        std::replace(text.begin(), text.end(), L'\n', L' ');
        SetWindowTextW(live, text.c_str());
        NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, live, OBJID_CLIENT, CHILDID_SELF);
    }
    void Describe(HWND window, const std::string& utf8) {
        if (properties)
            properties->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                       PROPID_ACC_DESCRIPTION, Wide(utf8).c_str());
    }
    ~ScreenReaderWords() {
        if (properties) properties->Release();
        if (initialized) CoUninitialize();
    }
    bool initialized = false;
};

}  // namespace

struct Win32Console::Impl {
    HWND window = nullptr;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    const std::uint32_t* frame = nullptr;  // the console's, as last composed
    FrameScaler scaler;
    WaveBeeper beeper;
    bool soundProbed = false;
    std::function<void(const std::string&)> warn;
    // What the window procedure saw, for the console to take at its next
    // turn: the procedure runs inside DispatchMessage and must not throw or
    // call into the program.
    std::vector<Input> inputs;
    std::vector<POINT> clicks;  // in frame pixels
    wchar_t highSurrogate = 0;
    bool closeRequested = false;
    bool layoutChanged = true;
    bool fullscreen = false;
    bool sizing = false;  // inside Windows' own move and resize loop
    std::wstring caption, captionWithoutSound;
    ScreenReaderWords reader;
    std::string path;        // the narrator's path so far, said at F2
    bool pathAsked = false;  // F2, which the program never reads
    WINDOWPLACEMENT windowed{};
    std::chrono::nanoseconds frameInterval{16'666'667};

    void ToggleFullscreen() {
        if (!fullscreen) {
            MONITORINFO monitor{};
            monitor.cbSize = sizeof monitor;
            windowed.length = sizeof windowed;
            if (!GetWindowPlacement(window, &windowed) ||
                !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
                return;
            SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP | WS_VISIBLE);
            const RECT& r = monitor.rcMonitor;
            SetWindowPos(window, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
        } else {
            SetWindowLongPtrW(window, GWL_STYLE, kWindowedStyle | WS_VISIBLE);
            SetWindowPlacement(window, &windowed);
            SetWindowPos(
                window, nullptr, 0, 0, 0, 0,
                SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
        }
        fullscreen = !fullscreen;
        layoutChanged = true;
    }

    // The client area at the frame's size plus the frame around it, at the
    // window's own DPI where Windows can tell it.
    RECT FramedSize(int clientWidth, int clientHeight, UINT dpi = 0) const {
        RECT r{0, 0, clientWidth, clientHeight};
        if (dpi == 0 && Dpi().ofWindow && window) dpi = Dpi().ofWindow(window);
        if (Dpi().adjust && dpi > 0)
            Dpi().adjust(&r, kWindowedStyle, FALSE, 0, dpi);
        else
            AdjustWindowRectEx(&r, kWindowedStyle, FALSE, 0);
        return r;
    }

    // The frame around the client area, at the window's DPI (or the one given).
    WindowBorders Borders(UINT dpi = 0) const {
        const RECT framed = FramedSize(kFrameWidth, kFrameHeight, dpi);
        return {-framed.top, -framed.left, framed.bottom - kFrameHeight,
                framed.right - kFrameWidth};
    }

    // The window at the largest whole scale that fits the monitor it is on
    // (its work area, windowed; the whole monitor, fullscreen). Windowed, it
    // stays near its place (near a suggested one), inside the work area.
    void FitMonitor(UINT dpi = 0, const RECT* suggested = nullptr) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
        if (fullscreen) {
            const RECT& r = monitor.rcMonitor;
            SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            layoutChanged = true;
            return;
        }
        if (IsZoomed(window) || IsIconic(window)) return;
        const WindowBorders borders = Borders(dpi);
        const RECT& work = monitor.rcWork;
        const WindowPlacement placement = ChooseStartPlacement(
            {work.left, work.top, work.right - work.left, work.bottom - work.top}, borders);
        const int outerWidth = placement.width + borders.left + borders.right;
        const int outerHeight = placement.height + borders.top + borders.bottom;
        RECT now{};
        if (suggested)
            now = *suggested;
        else
            GetWindowRect(window, &now);
        const auto within = [](long at, long size, long low, long high) {
            return std::max(low, std::min(at, high - size));
        };
        SetWindowPos(window, nullptr, within(now.left, outerWidth, work.left, work.right),
                     within(now.top, outerHeight, work.top, work.bottom), outerWidth, outerHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        layoutChanged = true;
    }

    // A new layout for the client area from the frame last composed, so that
    // a window resized inside Windows' own loop shows it at once.
    bool Relayout() {
        RECT client;
        if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
            return false;
        if (!frame || !Resize(client.right, client.bottom)) return false;
        scaler.SetLayout(ChooseFrameLayout(width, height));
        scaler.Scale(frame, pixels, width);
        layoutChanged = false;
        return true;
    }

    void ShowSoundState(bool available) {
        SetWindowTextW(window, (available ? caption : captionWithoutSound).c_str());
    }

    // Once the program's first frame is up and nothing has been presented for
    // a while: opening the device costs some 40 ms, which must stand neither
    // between the window and its first picture nor between the picture and
    // the display's showing it. Without one the title says so, and the
    // program runs silent.
    static constexpr std::chrono::milliseconds kSoundAfterPicture{200};
    void ProbeSound() {
        soundProbed = true;
        if (beeper.Open()) return;
        ShowSoundState(false);
        if (warn) warn("no audio device; running without sound.");
    }

    void Beep(std::chrono::nanoseconds lead) {
        const bool before = beeper.Available();
        beeper.Beep(lead);
        if (beeper.Available() != before) ShowSoundState(beeper.Available());
    }

    LRESULT Handle(UINT message, WPARAM w, LPARAM l) {
        switch (message) {
            case WM_CLOSE:
                closeRequested = true;
                return 0;
            // Windows ending, or an installer's Restart Manager replacing the
            // program: nothing is unsaved, so it agrees and ends at once.
            case WM_QUERYENDSESSION:
                return TRUE;
            case WM_ENDSESSION:
                if (w) {
                    beeper.Close();
                    ExitProcess(0);
                }
                return 0;
            case WM_SIZE:
                layoutChanged = true;
                if (sizing && Relayout()) InvalidateRect(window, nullptr, FALSE);
                return 0;
            case WM_ENTERSIZEMOVE:
                sizing = true;
                return 0;
            case WM_EXITSIZEMOVE:
                // The pacer's clock starts anew after a long hold, so the ball
                // does not rush to make up the time.
                sizing = false;
                return 0;
            case WM_DISPLAYCHANGE:
                FitMonitor();
                return 0;
            case WM_ERASEBKGND:
                return 1;
            case WM_PAINT: {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(window, &paint);
                if (memory) BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
                EndPaint(window, &paint);
                layoutChanged = layoutChanged || !memory;
                return 0;
            }
            case WM_GETMINMAXINFO: {
                if (fullscreen) break;
                const RECT r = FramedSize(kFrameWidth, kFrameHeight);
                reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {r.right - r.left,
                                                                    r.bottom - r.top};
                return 0;
            }
            case WM_DPICHANGED:
                FitMonitor(HIWORD(w), reinterpret_cast<const RECT*>(l));
                return 0;
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN: {
                const bool repeat = (l >> 30) & 1, alt = (l >> 29) & 1;
                if (w == VK_F11 || (w == VK_RETURN && alt)) {
                    if (!repeat) ToggleFullscreen();
                    return 0;
                }
                if (w == VK_F4 && alt) break;  // Alt+F4 closes, as Windows has it
                if (w == VK_F2) {
                    pathAsked = pathAsked || !repeat;
                    return 0;
                }
                if (w >= VK_F1 && w <= VK_F10) {
                    // F10 is the program's: no menu mode.
                    if (!repeat)
                        inputs.push_back(Input::FunctionKey(static_cast<int>(w - VK_F1 + 1)));
                    return 0;
                }
                if (const std::string& key = KeyText(w); !key.empty() && !alt) {
                    inputs.push_back(Input::Key(key));
                    return 0;
                }
                break;  // the other Alt keys go on to Windows
            }
            case WM_CHAR: {
                const wchar_t c = static_cast<wchar_t>(w);
                if (c >= 0xD800 && c < 0xDC00) {
                    highSurrogate = c;
                    return 0;
                }
                if (c < 0x20 || c == 0x7F) return 0;  // Return, Tab and the like came as keys
                const wchar_t pair[2] = {highSurrogate, c};
                const bool low = c >= 0xDC00 && c < 0xE000;
                inputs.push_back(Input::Typed(low && highSurrogate ? Utf8(pair, 2) : Utf8(&c, 1)));
                highSurrogate = 0;
                return 0;
            }
            case WM_SYSCHAR:
                if (w == ' ') break;  // Alt+Space opens the window's menu
                return 0;             // Alt+Return must not ding
            case WM_SYSCOMMAND:
                // F10 and Alt alone would enter menu mode; Alt+Space's menu is the user's.
                if ((w & 0xFFF0) == SC_KEYMENU && l != ' ') return 0;
                break;
            case WM_LBUTTONDOWN: {
                int x, y;
                if (scaler.Layout().ToFrame(GET_X_LPARAM(l), GET_Y_LPARAM(l), x, y))
                    clicks.push_back({x, y});
                return 0;
            }
            default:
                break;
        }
        return DefWindowProcW(window, message, w, l);
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_NCCREATE) {
            auto* impl = static_cast<Impl*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
            impl->window = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl));
        }
        auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        return impl ? impl->Handle(message, w, l) : DefWindowProcW(window, message, w, l);
    }

    // A bitmap of the client area's size for the scaler to write into.
    bool Resize(int w, int h) {
        if (memory) {
            SelectObject(memory, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(memory);
            memory = nullptr;
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap) return false;
        memory = CreateCompatibleDC(nullptr);
        if (!memory) {
            DeleteObject(bitmap);
            bitmap = nullptr;
            return false;
        }
        oldBitmap = SelectObject(memory, bitmap);
        pixels = static_cast<std::uint32_t*>(bits);
        width = w;
        height = h;
        std::fill(pixels, pixels + static_cast<std::size_t>(w) * h, 0u);
        return true;
    }

    ~Impl() {
        beeper.Close();
        if (memory) {
            SelectObject(memory, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(memory);
        }
        if (window) DestroyWindow(window);
        FineTimer(false);
    }

    // Waits of a millisecond, not of Windows' default 15.6 ms tick, only
    // while the screen moves in sight: a raised resolution makes the whole
    // system's timer run faster.
    bool fineTimer = false;
    void FineTimer(bool on) {
        if (on == fineTimer) return;
        fineTimer = on;
        if (on)
            timeBeginPeriod(1);
        else
            timeEndPeriod(1);
    }
};

Win32Console::Opened Win32Console::Open(const Captions& captions, int showCommand) {
    Opened opened;
    auto impl = std::make_unique<Impl>();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Impl::Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&windowClass)) {
        opened.error = "Cannot open a window (its class could not be registered).";
        return opened;
    }
    impl->caption = Wide(captions.usual);
    impl->captionWithoutSound = Wide(captions.withoutSound);
    const RECT start = impl->FramedSize(kFrameWidth, kFrameHeight);
    if (!CreateWindowExW(0, kWindowClass, impl->caption.c_str(), kWindowedStyle, CW_USEDEFAULT,
                         CW_USEDEFAULT, start.right - start.left, start.bottom - start.top, nullptr,
                         nullptr, instance, impl.get())) {
        opened.error = "Cannot open a window (Windows refused to make one).";
        return opened;
    }
    // No input method: the keys are the program's, and digits come half-width
    // whatever the IME was set to.
    ImmAssociateContextEx(impl->window, nullptr, 0);
    impl->reader.Open(impl->window, instance);
    // The largest whole scale at which window and frame fit the monitor's work
    // area, centred there, with the borders measured at the window's own DPI.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(impl->window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const WindowBorders borders = impl->Borders();
    const WindowPlacement placement = ChooseStartPlacement(
        {work.left, work.top, work.right - work.left, work.bottom - work.top}, borders);
    SetWindowPos(impl->window, nullptr, placement.x - borders.left, placement.y - borders.top,
                 placement.width + borders.left + borders.right,
                 placement.height + borders.top + borders.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    // The display's refresh before the window is shown: asking costs time
    // that must not stand between the window and its first picture.
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1)
        impl->frameInterval = std::chrono::nanoseconds(1'000'000'000 / mode.dmDisplayFrequency);
    HWND window = impl->window;
    opened.console.reset(new Win32Console(std::move(impl)));
    // As the shortcut asks (最大化, 最小化), or as the program was started.
    ShowWindow(window, showCommand);
    opened.console->PresentFrame();
    SetForegroundWindow(window);
    return opened;
}

Win32Console::Win32Console(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    impl_->frame = Frame();
    impl_->warn = [this](const std::string& sentence) { Warn(sentence); };
    SetFrameInterval(impl_->frameInterval);
}

Win32Console::~Win32Console() = default;

void Win32Console::Speak(const std::string& said, const std::string& description,
                         const std::string& path) {
    impl_->reader.Say(said);
    impl_->reader.Describe(impl_->window, description);
    impl_->path = path;
}

// The messages waiting, then what they brought, in order.
void Win32Console::TakeInput() {
    Impl& m = *impl_;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    std::vector<Input> inputs;
    inputs.swap(m.inputs);
    for (Input& input : inputs) Arrive(std::move(input));
    if (m.pathAsked) {
        m.pathAsked = false;
        m.reader.Say(std::string(PathSummary(m.path)));
    }
    std::vector<POINT> clicks;
    clicks.swap(m.clicks);
    for (const POINT& click : clicks) ClickFrame(click.x, click.y);
    if (m.layoutChanged) LayoutChanged();
    m.layoutChanged = false;
    if (m.closeRequested) throw ProgramEnd{};
}

// Whole milliseconds wait on the message queue, so that a key ends the wait
// at once; a wait shorter than that is left to the next turn, since the
// pacer's clock is absolute and loses nothing by it.
bool Win32Console::Wait(std::chrono::nanoseconds wait, bool) {
    // Waits this short are those of a screen moving in sight; unseen or still,
    // the pacing waits some 100 ms at a time.
    impl_->FineTimer(wait < std::chrono::milliseconds(16));
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
    if (milliseconds < 1) return false;
    return MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds),
                                     QS_ALLINPUT) != WAIT_TIMEOUT;
}

void Win32Console::Tend() {
    Impl& m = *impl_;
    if (!m.soundProbed && ProgramFrameShown() && Now() - LastPresent() >= Impl::kSoundAfterPicture)
        m.ProbeSound();
    m.beeper.RestWhenIdle();
}

// Minimised, nothing can be seen, so the screen counts as shown and the
// program rests as at an unchanged screen; restoring sends WM_SIZE, which
// draws it whole.
bool Win32Console::Visible() const {
    RECT client;
    return !IsIconic(impl_->window) && GetClientRect(impl_->window, &client) && client.right > 0 &&
           client.bottom > 0;
}

void Win32Console::ShowFrame(const std::uint32_t* frame, RowSpan, bool whole) {
    Impl& m = *impl_;
    RECT client;
    if (!GetClientRect(m.window, &client)) return;
    whole = whole || client.right != m.width || client.bottom != m.height;
    if (whole) {
        if (!m.Resize(client.right, client.bottom)) return;
        m.scaler.SetLayout(ChooseFrameLayout(m.width, m.height));
    }
    // A 32-bit DIB's pixels are 0x00RRGGBB, as the frame's are.
    const FrameScaler::Rows rows = m.scaler.Scale(frame, m.pixels, m.width);
    HDC dc = GetDC(m.window);
    if (whole)
        BitBlt(dc, 0, 0, m.width, m.height, m.memory, 0, 0, SRCCOPY);
    else if (!rows.Empty())
        BitBlt(dc, m.scaler.Layout().x, rows.first, m.scaler.Layout().width, rows.end - rows.first,
               m.memory, m.scaler.Layout().x, rows.first, SRCCOPY);
    ReleaseDC(m.window, dc);
}

void Win32Console::PlayBeep() {
    impl_->Beep(AheadOfClock());
}

}  // namespace console
