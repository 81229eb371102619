/* Prints, in UTF-8, what the program's window last gave a screen reader to
   say: the text of its live region, the static child of its window. Exits
   1 when there is no window, 2 when it has no live region. */
#include <windows.h>

int wmain(void) {
    HWND window = FindWindowW(L"TamatsukiWindow", NULL);
    if (!window) return 1;
    HWND live = FindWindowExW(window, NULL, L"STATIC", NULL);
    if (!live) return 2;
    wchar_t text[4096];
    const int length = GetWindowTextW(live, text, 4096);
    char utf8[16384];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, NULL, NULL);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8, (DWORD)bytes, &written, NULL);
    return 0;
}
