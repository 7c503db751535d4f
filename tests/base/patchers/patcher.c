/* A patcher library for the runner's tests, built once for each behaviour:
 *   -DWRITES_FILE          "Patch" writes "patched.txt", holding the game directory it was given,
 *                          into that directory and succeeds
 *   -DFAILS [-DREPORTED_LENGTH=n]
 *                          "Patch" fails: failureMessage (ANSI code page) in the buffer, filler
 *                          after it, and n (the message's own length when not given) as length
 *   -DEXPORT_NAME=...      the name the entry point is exported under (default Patch)
 *   -DNEEDS_COMPANION      imports a function of patcher_companion.dll
 * Every build appends "load", "call" and "unload" to the file that VODAVI_PATCHER_TRACE names, so
 * a test sees the order of the loader's steps. */
#include <string.h>
#include <windows.h>

#ifndef EXPORT_NAME
#define EXPORT_NAME Patch
#endif

#ifdef NEEDS_COMPANION
__declspec(dllimport) int companionAnswer(void);
#endif

static void trace(const char *step)
{
    char path[MAX_PATH];
    if (!GetEnvironmentVariableA("VODAVI_PATCHER_TRACE", path, sizeof(path)))
        return;
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, 0, NULL, OPEN_ALWAYS, 0, NULL);
    DWORD written;
    WriteFile(file, step, (DWORD)strlen(step), &written, NULL);
    WriteFile(file, "\n", 1, &written, NULL);
    CloseHandle(file);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        trace("load");
    else if (reason == DLL_PROCESS_DETACH)
        trace("unload");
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
