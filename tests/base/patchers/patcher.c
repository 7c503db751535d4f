/* A patcher library for the runner's tests, built once for each behaviour:
 *   -DWRITES_FILE          "Patch" writes "patched.txt", holding the game directory it was given,
 *                          into that directory and succeeds
 *   -DFAILS [-DREPORTED_LENGTH=n]
 *                          "Patch" fails: failureMessage (ANSI code page) in the buffer, filler
 *                          after it, and n (the message's own length when not given) as length
 *   -DEXPORT_NAME=...      the name the entry point is exported under (default Patch)
 *   -DNEEDS_COMPANION      imports a function of patcher_companion.dll
 *   -DREFUSES_ATTACH       DllMain fails, so the library does not load
 * Every build traces "load", "call" and "unload" (trace.h), so a test sees the order of the
 * loader's steps. */
#include "trace.h"

#ifndef EXPORT_NAME
#define EXPORT_NAME Patch
#endif

#ifdef NEEDS_COMPANION
__declspec(dllimport) int companionAnswer(void);
#endif

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        trace("load");
#ifdef REFUSES_ATTACH
        return FALSE;
#endif
    } else if (reason == DLL_PROCESS_DETACH) {
        trace("unload");
    }
    return TRUE;
}

#ifdef WRITES_FILE
static int writeGameDirectory(const char *gameDirectory)
{
    wchar_t path[MAX_PATH];
    const int length = MultiByteToWideChar(CP_UTF8, 0, gameDirectory, -1, path, MAX_PATH - 16);
    if (length == 0)
        return 0;
    wcscat(path, L"/patched.txt");
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD written;
    WriteFile(file, gameDirectory, (DWORD)strlen(gameDirectory), &written, NULL);
    CloseHandle(file);
    return 1;
}
#endif

__declspec(dllexport) int EXPORT_NAME(const char *gameDirectory, char *message, int *messageLength)
{
    trace("call");
#ifdef NEEDS_COMPANION
    if (companionAnswer() != 42)
        return 0;
#endif
#ifdef WRITES_FILE
    (void)message;
    (void)messageLength;
    return writeGameDirectory(gameDirectory);
#elif defined(FAILS)
    static const char failureMessage[] = "Velmora.exe is newer than this patch (caf\xe9)";
    (void)gameDirectory;
    memset(message, 'x', *messageLength);
    memcpy(message, failureMessage, strlen(failureMessage));
#ifdef REPORTED_LENGTH
    *messageLength = REPORTED_LENGTH;
#else
    *messageLength = (int)strlen(failureMessage);
#endif
    return 0;
#else
    (void)gameDirectory;
    (void)message;
    (void)messageLength;
    return 1;
#endif
}
