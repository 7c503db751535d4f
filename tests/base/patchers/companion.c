/* A library that a patcher imports from the directory it was extracted into: code that no signature
 * covers. It traces "companion load" and "companion unload", so a test sees whether it ever ran. */
#include "trace.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        trace("companion load");
    else if (reason == DLL_PROCESS_DETACH)
        trace("companion unload");
    return TRUE;
}

__declspec(dllexport) int companionAnswer(void)
{
    return 42;
}
