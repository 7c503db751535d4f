#include "base/patcher/PatcherLoader.h"

#include "base/ReleaseWith.h"

#include <memory>
#include <type_traits>
#include <windows.h>

namespace {

using PatchFunction = int(__cdecl *)(const char *gameDirectory, char *message, int *messageLength);

constexpr int messageBufferSize = sizeof(PatcherCall::message);

// A patcher may report any length; only bytes inside the buffer are ever read.
int clampedMessageLength(int reported)
{
    if (reported < 0)
        return 0;
    return reported > messageBufferSize ? messageBufferSize : reported;
}

void describeLastError(PatcherCall &call)
{
    call.loadError = GetLastError();
    const DWORD written = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                         nullptr, call.loadError, 0x400, call.loadErrorText,
                                         sizeof(call.loadErrorText) - 1, nullptr);
    call.loadErrorText[written] = '\0';
}

} // namespace

PatcherCall callPatcherLibrary(const wchar_t *libraryPath, const char *gameDirectoryUtf8)
{
    PatcherCall call;
    // Neither the library's own folder nor the program's nor the current one: a library found
    // there would run unsigned.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, ReleaseWith<FreeLibrary>> library(
        LoadLibraryExW(libraryPath, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!library) {
        describeLastError(call);
        return call;
    }

    // Through a plain function pointer: FARPROC's own signature says nothing about "Patch".
    const auto patch = reinterpret_cast<PatchFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "Patch")));
    if (!patch) {
        call.result = PatcherResult::NoPatchExport;
    } else {
        int length = messageBufferSize;
        if (patch(gameDirectoryUtf8, call.message, &length)) {
            call.result = PatcherResult::Succeeded;
        } else {
            call.result = PatcherResult::Failed;
            call.messageLength = clampedMessageLength(length);
        }
    }
    return call;
}
