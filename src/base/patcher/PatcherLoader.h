#pragma once

// Needs no Qt: the 32-bit patcher host for Wine is built from this file with mingw-w64 too.

#include "base/patcher/PatcherResult.h"

struct PatcherCall
{
    PatcherResult result = PatcherResult::NotLoaded;
    // NotLoaded: the loader's error code and its system text (ANSI code page, NUL-terminated).
    unsigned long loadError = 0;
    char loadErrorText[256] = {};
    // Failed: the first messageLength bytes of message, in the ANSI code page.
    char message[256] = {};
    int messageLength = 0;
};

// Loads the library, its dependencies from the system directory alone, calls its "Patch" once
// with the game directory (UTF-8, forward slashes) and unloads it again.
PatcherCall callPatcherLibrary(const wchar_t *libraryPath, const char *gameDirectoryUtf8);
