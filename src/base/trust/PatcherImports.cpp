#include "PatcherImports.h"

#include "base/Failure.h"

#include "PeImports.h"

#include <algorithm>
#include <iterator>

namespace {

// Parts of Windows in its system directory on every version the program runs on, and in Wine:
// files, the registry, shell folders, COM, version resources and sockets, and the C runtimes that
// Windows carries. Any other library is not the system's: missing on some machines, or whatever an
// installer put into the system directory, and no signature of ours covers it.
const char *const systemLibraries[] = {
    "advapi32.dll", "kernel32.dll", "msvcrt.dll", "ntdll.dll",   "ole32.dll",  "shell32.dll",
    "shlwapi.dll",  "ucrtbase.dll", "user32.dll", "version.dll", "ws2_32.dll",
};
// The Universal CRT's API sets, such as api-ms-win-crt-runtime-l1-1-0.dll: names that Windows
// resolves to ucrtbase.dll.
const QByteArray crtApiSetPrefix = QByteArrayLiteral("api-ms-win-crt-");
const QByteArray librarySuffix = QByteArrayLiteral(".dll");

bool isCrtApiSet(const QByteArray &name)
{
    if (!name.startsWith(crtApiSetPrefix) || !name.endsWith(librarySuffix)
        || name.size() == crtApiSetPrefix.size() + librarySuffix.size())
        return false;
    const QByteArray set = name.mid(crtApiSetPrefix.size(),
                                    name.size() - crtApiSetPrefix.size() - librarySuffix.size());
    return std::all_of(set.begin(), set.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

bool isSystemLibrary(const QByteArray &spelt)
{
    // Latin-1 case: no letter outside ASCII lowers onto one of the names above.
    const QByteArray name = spelt.toLower();
    return std::find(std::begin(systemLibraries), std::end(systemLibraries), name)
        != std::end(systemLibraries)
        || isCrtApiSet(name);
}

} // namespace

PatcherImports checkPatcherImports(ByteRange image, QString *reason)
{
    const std::optional<QList<QByteArray>> libraries = readImportedLibraries(image, reason);
    if (!libraries)
        return PatcherImports::Unreadable;
    for (const QByteArray &library : *libraries) {
        if (!isSystemLibrary(library)) {
            failBecause(reason, QString::fromLatin1(library));
            return PatcherImports::OtherLibrary;
        }
    }
    return PatcherImports::SystemLibrariesOnly;
}
