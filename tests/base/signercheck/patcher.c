/* A small patcher library for the trust check tests: they read its signature, never run it. */
#include <string.h>

#ifdef SECOND_LIBRARY
static const char patchMessage[] = "second library";
#else
static const char patchMessage[] = "first library";
#endif

/* Initialised and writable, so that the library has a .data section to tamper with. */
int patchCount = 1;

__declspec(dllexport) int Patch(const char *gameDirectory, char *message, int *messageLength)
{
    (void)gameDirectory;
    memcpy(message, patchMessage, sizeof patchMessage - 1);
    *messageLength = (int)(sizeof patchMessage - 1);
    return patchCount++;
}
