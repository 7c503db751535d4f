// Runs a patcher library for the tool on a system without the Windows loader, under Wine:
//     vodavi-patcher-host.exe <library path> <game directory>
// Prints one line "<result word> <byte count>" and then that many bytes of UTF-8 text: the
// loader's error text when the library did not load, the patcher's message when "Patch" failed.

#include "base/patcher/PatcherLoader.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string toUtf8(const wchar_t *text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? size : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, &utf8[0], size, nullptr, nullptr);
    return utf8;
}

// The loader's and the patcher's texts are in the ANSI code page; the tool reads UTF-8 only.
std::string ansiToUtf8(const char *text, int length)
{
    if (length <= 0)
        return {};
    constexpr int capacity = sizeof(PatcherCall::message);
    wchar_t wide[capacity];
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, text, length, wide, capacity);
    return toUtf8(wide, wideLength);
}

void writeOutcome(int fd, PatcherResult result, const std::string &text)
{
    char header[64];
    const int headerLength = std::snprintf(header, sizeof(header), "%s %u\n",
                                           patcherResultWord(result), unsigned(text.size()));
    _write(fd, header, headerLength);
    _write(fd, text.data(), unsigned(text.size()));
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3) {
        std::fputs("usage: vodavi-patcher-host.exe <library path> <game directory>\n", stderr);
        return 2;
    }

    // Whatever the patcher itself prints goes to standard error, never into the outcome.
    const int outcomeFd = _dup(1);
    _setmode(outcomeFd, _O_BINARY);
    _dup2(2, 1);
    SetStdHandle(STD_OUTPUT_HANDLE, GetStdHandle(STD_ERROR_HANDLE));

    // The loader wants backslashes; "Patch" gets the game directory in the form it was given.
    std::wstring library = argv[1];
    for (wchar_t &c : library) {
        if (c == L'/')
            c = L'\\';
    }
    const std::string gameDirectory = toUtf8(argv[2], int(wcslen(argv[2])));

    const PatcherCall call = callPatcherLibrary(library.c_str(), gameDirectory.c_str());
    switch (call.result) {
    case PatcherResult::NotLoaded: {
        const std::string text =
            ansiToUtf8(call.loadErrorText, int(std::strlen(call.loadErrorText)));
        writeOutcome(outcomeFd, call.result,
                     "error " + std::to_string(call.loadError) + ": " + text);
        break;
    }
    case PatcherResult::Failed:
        writeOutcome(outcomeFd, call.result, ansiToUtf8(call.message, call.messageLength));
        break;
    default:
        writeOutcome(outcomeFd, call.result, {});
        break;
    }
    return 0;
}
