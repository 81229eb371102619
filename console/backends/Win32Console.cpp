#include "Win32Console.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: the others build on it.
#include <mmsystem.h>
#include <windowsx.h>
#undef DrawText

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "console/BeepTone.h"
#include "console/Frame.h"
#include "console/FrameLayout.h"
#include "console/FrameScaler.h"
#include "console/KeyBar.h"
#include "console/TimeOfDay.h"
#include "console/WindowPacing.h"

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
// shared tone; with every buffer in flight (a storm of beeps, a second of
// sound queued) a beep is dropped rather than queued for minutes.
class WaveBeeper {
  public:
    bool Open(std::string& warning) {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = kBeepRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = kBeepRate * 2;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            device_ = nullptr;
            warning = "no audio device; running without sound.";
            return false;
        }
        tone_ = BeepTone(kBeepRate);
        for (WAVEHDR& header : headers_) {
            header = {};
            header.lpData = reinterpret_cast<LPSTR>(tone_.data());
            header.dwBufferLength = static_cast<DWORD>(tone_.size() * sizeof(std::int16_t));
        }
        return true;
    }
    void Close() {
        if (!device_) return;
        waveOutReset(device_);
        for (WAVEHDR& header : headers_)
            if (header.dwFlags & WHDR_PREPARED)
                waveOutUnprepareHeader(device_, &header, sizeof header);
        waveOutClose(device_);
        device_ = nullptr;
    }
    void Beep() {
        if (!device_) return;
        for (WAVEHDR& header : headers_) {
            if (header.dwFlags & WHDR_INQUEUE) continue;
            if (header.dwFlags & WHDR_PREPARED)
                waveOutUnprepareHeader(device_, &header, sizeof header);
            header.dwFlags = 0;
            if (waveOutPrepareHeader(device_, &header, sizeof header) == MMSYSERR_NOERROR)
                waveOutWrite(device_, &header, sizeof header);
            return;
        }
    }

  private:
    HWAVEOUT device_ = nullptr;
    std::vector<std::int16_t> tone_;
    std::array<WAVEHDR, 13> headers_{};  // 13 × 80 ms: about a second
};

// What the window procedure saw, for the console to take at its next turn:
// the procedure runs inside DispatchMessage and must not throw or call into
// the program.
struct Input {
    std::string key;    // a key's text
    std::string typed;  // typed text, UTF-8
    int functionKey = 0;
};

std::string KeyText(WPARAM key) {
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
            return "\x1b";
        case VK_BACK:
            return "\b";
        case VK_TAB:
            return "\t";
        default:
            return {};
    }
}

}  // namespace

struct Win32Console::Impl {
    HWND window = nullptr;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(kFrameWidth * kFrameHeight);
    FrameScaler scaler;
    WindowPacing pacing;
    WaveBeeper beeper;
    std::vector<Input> inputs;
    wchar_t highSurrogate = 0;
    bool closeRequested = false;
    bool layoutChanged = true;
    bool programFrameShown = false;
    bool fullscreen = false;
    WINDOWPLACEMENT windowed{};
    Pacer::Clock::time_point lastPresent{};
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

    // The client area at the frame's size plus the frame around it.
    static RECT FramedSize(int width, int height) {
        RECT r{0, 0, width, height};
        AdjustWindowRectEx(&r, kWindowedStyle, FALSE, 0);
        return r;
    }

    LRESULT Handle(UINT message, WPARAM w, LPARAM l) {
        switch (message) {
            case WM_CLOSE:
                closeRequested = true;
                return 0;
            case WM_SIZE:
                layoutChanged = true;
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
            case WM_DPICHANGED: {
                const RECT* suggested = reinterpret_cast<const RECT*>(l);
                SetWindowPos(window, nullptr, suggested->left, suggested->top,
                             suggested->right - suggested->left, suggested->bottom - suggested->top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                layoutChanged = true;
                return 0;
            }
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN: {
                const bool repeat = (l >> 30) & 1, alt = (l >> 29) & 1;
                if (w == VK_F11 || (w == VK_RETURN && alt)) {
                    if (!repeat) ToggleFullscreen();
                    return 0;
                }
                if (w >= VK_F1 && w <= VK_F10) {
                    // F10 is the program's: no menu mode.
                    if (!repeat) inputs.push_back({{}, {}, static_cast<int>(w - VK_F1 + 1)});
                    return 0;
                }
                if (std::string key = KeyText(w); !key.empty() && !alt) {
                    inputs.push_back({key, {}, 0});
                    return 0;
                }
                break;  // Alt+F4 and the like go on to Windows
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
                inputs.push_back({{}, low && highSurrogate ? Utf8(pair, 2) : Utf8(&c, 1), 0});
                highSurrogate = 0;
                return 0;
            }
            case WM_SYSCHAR:
                return 0;  // Alt+Return must not ding
            case WM_SYSCOMMAND:
                if ((w & 0xFFF0) == SC_KEYMENU) return 0;
                break;
            case WM_LBUTTONDOWN: {
                int x, y;
                if (scaler.Layout().ToFrame(GET_X_LPARAM(l), GET_Y_LPARAM(l), x, y) &&
                    y >= Canvas::kHeight)
                    if (int key = KeyAtBarX(x)) inputs.push_back({{}, {}, key});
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
        timeEndPeriod(1);
    }
};

Win32Console::Opened Win32Console::Open(const std::string& caption) {
    Opened opened;
    // Waits of a millisecond, not of Windows' default 15.6 ms tick.
    timeBeginPeriod(1);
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
    const RECT start = Impl::FramedSize(kFrameWidth, kFrameHeight);
    if (!CreateWindowExW(0, kWindowClass, Wide(caption).c_str(), kWindowedStyle, CW_USEDEFAULT,
                         CW_USEDEFAULT, start.right - start.left, start.bottom - start.top, nullptr,
                         nullptr, instance, impl.get())) {
        opened.error = "Cannot open a window (Windows refused to make one).";
        return opened;
    }
    // The largest whole scale at which window and frame fit the monitor's work area, centred there.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(impl->window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const WindowBorders borders{-start.top, -start.left, start.bottom - kFrameHeight,
                                start.right - kFrameWidth};
    const WindowPlacement placement = ChooseStartPlacement(
        {work.left, work.top, work.right - work.left, work.bottom - work.top}, borders);
    SetWindowPos(impl->window, nullptr, placement.x - borders.left, placement.y - borders.top,
                 placement.width + borders.left + borders.right,
                 placement.height + borders.top + borders.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(impl->window, SW_SHOW);
    SetForegroundWindow(impl->window);
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1)
        impl->frameInterval = std::chrono::nanoseconds(1'000'000'000 / mode.dmDisplayFrequency);
    impl->beeper.Open(opened.warning);
    opened.console.reset(new Win32Console(std::move(impl)));
    opened.console->Present();
    return opened;
}

Win32Console::Win32Console(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    SetPeriodicInterval(WindowPacing::kMovingInterval);
    impl_->pacing.Start(Turn(), Pacer::Clock::now());
}

Win32Console::~Win32Console() = default;

int Win32Console::Run(const std::function<void(Console&)>& program) {
    try {
        program(*this);
    } catch (const ProgramEnd&) {}
    return 0;
}

// The messages waiting, then what they brought, in order.
void Win32Console::TakeMessages() {
    Impl& m = *impl_;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    std::vector<Input> inputs;
    inputs.swap(m.inputs);
    for (Input& input : inputs) {
        if (input.functionKey)
            PressFunctionKey(input.functionKey);
        else if (!input.key.empty())
            QueueKey(std::move(input.key));
        else
            QueueTypedText(input.typed);
    }
    if (m.closeRequested) throw ProgramEnd{};
}

// Paced as WindowPacing says: whole milliseconds wait on the message queue, so
// that a key ends the wait at once; a wait shorter than that is left to the
// next turn, since the pacer's clock is absolute and loses nothing by it.
void Win32Console::Periodic() {
    Impl& m = *impl_;
    for (;;) {
        m.pacing.NoteScreen(ScreenChanged(), Pacer::Clock::now());
        const std::size_t keysBefore = PendingKeys();
        TakeMessages();
        const bool due =
            !m.programFrameShown || Pacer::Clock::now() - m.lastPresent >= m.frameInterval;
        if ((m.layoutChanged || ScreenChanged()) && due) Present();
        const bool input = GetTraps().Ready() || PendingKeys() > keysBefore;
        const auto wait = m.pacing.After(Turn(), Pacer::Clock::now(), input, m.programFrameShown);
        SetPeriodicInterval(m.pacing.Interval());
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        if (milliseconds < 1) return;
        if (MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds),
                                      QS_ALLINPUT) == WAIT_TIMEOUT)
            return;
    }
}

void Win32Console::Present() {
    Impl& m = *impl_;
    RECT client;
    if (!GetClientRect(m.window, &client) || client.right <= 0 || client.bottom <= 0)
        return;  // minimised
    const bool whole = m.layoutChanged || client.right != m.width || client.bottom != m.height;
    if (whole) {
        if (!m.Resize(client.right, client.bottom)) return;
        m.scaler.SetLayout(ChooseFrameLayout(m.width, m.height));
    }
    ComposeFrame(GetCanvas(), GetText(), m.frame.data(), kFrameWidth);
    DrawKeyBar(*this, m.frame.data() + kFrameWidth * Canvas::kHeight, kFrameWidth);
    // A 32-bit DIB's pixels are 0x00RRGGBB, as the frame's are.
    const FrameScaler::Rows rows = m.scaler.Scale(m.frame.data(), m.pixels, m.width);
    HDC dc = GetDC(m.window);
    if (whole)
        BitBlt(dc, 0, 0, m.width, m.height, m.memory, 0, 0, SRCCOPY);
    else if (!rows.Empty())
        BitBlt(dc, m.scaler.Layout().x, rows.first, m.scaler.Layout().width, rows.end - rows.first,
               m.memory, m.scaler.Layout().x, rows.first, SRCCOPY);
    ReleaseDC(m.window, dc);
    m.layoutChanged = false;
    if (ScreenChanged() && Turn() > 0) m.programFrameShown = true;
    MarkScreenShown();
    m.lastPresent = Pacer::Clock::now();
}

void Win32Console::PlayBeep() {
    impl_->beeper.Beep();
}

std::string Win32Console::CurrentTimeOfDay() const {
    return LocalTimeOfDay();
}

}  // namespace console
