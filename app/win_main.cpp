// Tamatsuki on Windows: opens the window and hands over to the simulation. An
// error the user can meet is one sentence in a message box; where the
// environment names a log file (TAMATSUKI_LOG, as the tests do), it goes
// there instead, with any warning, since nobody is there to close a box. (A
// missing sound device is also said in the window's title.)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#undef DrawText
#include <shobjidl.h>

#include "console/backends/Win32Console.h"
#include "narration/SimulationNarrator.h"
#include "simulation/Simulation.h"
#include "words/WindowWords.h"

namespace {

// The Start-menu shortcut carries the same ID (tools/windows_msi.sh), so that
// the window is grouped and pinned with it on the taskbar.
constexpr wchar_t kAppUserModelId[] = L"Tamatsuki.Simulation";

std::wstring Wide(const std::string& utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), length);
    return wide;
}

// True when the sentence went to the log.
bool Log(const std::string& sentence) {
    const char* file = std::getenv("TAMATSUKI_LOG");
    if (!file || !*file) return false;
    if (std::FILE* log = std::fopen(file, "a")) {
        std::fprintf(log, "tamatsuki: %s\n", sentence.c_str());
        std::fclose(log);
    }
    return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    // Every DLL loaded from here on (winmm's, late) comes from System32, never
    // from the exe's folder, where anyone who can write there could plant one.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetCurrentProcessExplicitAppUserModelID(kAppUserModelId);
    const words::WindowWords& w = words::ja::kWindowWords;
    auto opened = console::Win32Console::Open(
        {w.caption, words::Format(w.withoutSound, w.caption.c_str())}, showCommand);
    if (!opened.console) {
        if (!Log(opened.error))
            MessageBoxW(nullptr, Wide(opened.error).c_str(), Wide(w.caption).c_str(),
                        MB_OK | MB_ICONERROR);
        return 1;
    }
    opened.console->OnWarning([](const std::string& warning) { Log(warning); });
    // A screen reader hears what the page's narrator says.
    opened.console->SetNarrator(std::make_unique<narration::SimulationNarrator>());
    return opened.console->Run([](console::Console& c) { simulation::Simulation(c).Entry(); });
}
