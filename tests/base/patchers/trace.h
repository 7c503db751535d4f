/* The test libraries' trace: each appends the steps it was asked for, one a line, to the file that
 * VODAVI_PATCHER_TRACE names, so that a test sees which of their code ran and in what order. */
#include <string.h>
#include <windows.h>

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
