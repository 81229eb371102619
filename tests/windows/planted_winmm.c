/* A winmm.dll as someone would plant it beside the program in a folder pupils
   can write to: loaded, it leaves a mark and ends the process with status 3. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        HANDLE mark = CreateFileW(L"planted-winmm-loaded.txt", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                                  0, NULL);
        if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
        ExitProcess(3);
    }
    return TRUE;
}
