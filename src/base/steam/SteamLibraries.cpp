/*
 * Locates Steam installations under a home folder, their library folders, and a game within them.
 * steamRoots gives the installations and steamLibraries the libraries of each, and both lookups
 * walk them in that order. findSteamGame searches every library's common folder for the
 * executable, while steamGameAt matches a known directory against those folders. App ids come from
 * the appmanifest files in each library's steamapps.
 */
#include "SteamLibraries.h"

#include "base/steam/KeyValues.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Tried in this order; of several paths to the same real folder, the first is the one kept.
const QStringList rootsUnderHome {
    QStringLiteral(".local/share/Steam"),
    QStringLiteral(".steam/steam"),
    QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"),
    QStringLiteral("snap/steam/common/.local/share/Steam"),
};

QString steamapps(const QString &library)
{
    return QDir(library).filePath(QStringLiteral("steamapps"));
}

QString commonFolder(const QString &library)
{
    return QDir(steamapps(library)).filePath(QStringLiteral("common"));
}

QString canonical(const QString &path)
{
    // canonicalFilePath is empty for a path that does not exist, and the cleaned path is used
    // instead so comparisons still work.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(path) : resolved;
}

// Both forms Steam has written: numbered blocks with a "path", and before them numbered values.
QStringList listedLibraries(const KeyValues &file)
{
    QStringList libraries;
    const KeyValues *folders = file.findBlock({u"libraryfolders"});
    if (!folders)
        return libraries;
    for (const KeyValues &entry : folders->entries) {
        bool numbered = false;
        // Only entries with numeric keys are libraries; any other key in the block is skipped.
        entry.key.toUInt(&numbered);
        if (!numbered)
            continue;
        // The block form carries a "path" value, while the older form gives the path as the value
        // itself.
        const QString path = entry.isBlock ? entry.valueOf(u"path") : entry.value;
        if (!path.isEmpty())
            libraries << path;
    }
    return libraries;
}

// The app id of the manifest whose "installdir" is the folder's name, empty when none is.
QString appIdOf(const QString &library, const QString &folderName)
{
    // The app id is taken from the file name, not from the manifest's contents.
    static const QRegularExpression manifestName(QStringLiteral("^appmanifest_(\\d+)\\.acf$"));
    const QStringList manifests =
        QDir(steamapps(library)).entryList({QStringLiteral("appmanifest_*.acf")}, QDir::Files);
    for (const QString &name : manifests) {
        const QRegularExpressionMatch match = manifestName.match(name);
        if (!match.hasMatch())
            continue;
        const std::optional<KeyValues> manifest =
            readKeyValuesFile(QDir(steamapps(library)).filePath(name));
        const KeyValues *state = manifest ? manifest->findBlock({u"AppState"}) : nullptr;
        // Reads manifests until one matches. An unreadable manifest is passed over, and the
        // installdir comparison is case-sensitive.
        if (state && state->valueOf(u"installdir") == folderName)
            return match.captured(1);
    }
    return QString();
}

} // namespace

QStringList steamRoots(const QString &home)
{
    QStringList roots;
    QStringList seen;
    for (const QString &relative : rootsUnderHome) {
        const QString root = QDir(home).filePath(relative);
        const QString resolved = canonical(root);
        // Duplicates are found by resolved path, yet the path as built from home is what is
        // returned.
        if (QFileInfo(root).isDir() && !seen.contains(resolved)) {
            roots << root;
            seen << resolved;
        }
    }
    return roots;
}

QStringList steamLibraries(const QString &steamRoot)
{
    QStringList libraries;
    const std::optional<KeyValues> file = readKeyValuesFile(
        QDir(steamapps(steamRoot)).filePath(QStringLiteral("libraryfolders.vdf")));
    if (file)
        libraries = listedLibraries(*file);
    const QString root = canonical(steamRoot);
    const bool rootListed =
        std::any_of(libraries.cbegin(), libraries.cend(),
                    [&root](const QString &path) { return canonical(path) == root; });
    // With no file, or one that does not list the installation, the installation's own folder
    // becomes the only or first library.
    if (!rootListed)
        libraries.prepend(steamRoot);
    return libraries;
}

std::optional<SteamGame> findSteamGame(const QString &home, const QString &executable)
{
    for (const QString &root : steamRoots(home)) {
        for (const QString &library : steamLibraries(root)) {
            const QDir common(commonFolder(library));
            const QStringList folders =
                common.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString &folder : folders) {
                // The first hit in root, library and folder-name order wins, and its app id may be
                // empty when no manifest names the folder.
                if (QFileInfo::exists(QDir(common.filePath(folder)).filePath(executable)))
                    return SteamGame {root, library, common.filePath(folder),
                                      appIdOf(library, folder)};
            }
        }
    }
    return std::nullopt;
}

std::optional<SteamGame> steamGameAt(const QString &home, const QString &gameDirectory)
{
    // After links are resolved, the game folder's parent must be some library's common folder.
    const QFileInfo game(canonical(gameDirectory));
    const QString common = game.path();
    for (const QString &root : steamRoots(home)) {
        for (const QString &library : steamLibraries(root)) {
            if (canonical(commonFolder(library)) != common)
                continue;
            const QString appId = appIdOf(library, game.fileName());
            if (!appId.isEmpty())
                return SteamGame {root, library, gameDirectory, appId};
        }
    }
    return std::nullopt;
}
