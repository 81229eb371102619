/* Ends the program's window as Windows does at shutdown, and as an
   installer's Restart Manager does before it replaces the file: it asks with
   WM_QUERYENDSESSION and, where the window agrees, sends WM_ENDSESSION.
   Exits 0 when the window agreed, 1 when there is none, 2 when it refused. */
#include <windows.h>

int wmain(void) {
    HWND window = FindWindowW(L"TamatsukiWindow", NULL);
    if (!window) return 1;
    DWORD_PTR agreed = 0;
    if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, SMTO_ABORTIFHUNG,
                             5000, &agreed) ||
        !agreed)
        return 2;
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP, SMTO_ABORTIFHUNG, 5000,
                        NULL);
    return 0;
}
