/*
 * Compares, places and cleans up the mod loader in the game directory by SHA-256 of file contents.
 * installedModLoaderDiffers() and removeIfDigestIs() hash an open file. placeModLoader() first
 * removes a known obsolete library, then replaces the loader by removing the old file and copying
 * the new one.
 */
#include "ModLoader.h"

#include "base/StatusLine.h"
#include "base/crypto/FileDigest.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// An earlier mod loader's proxy library, recognised by its content alone.
const QLatin1String
    obsoleteVersionDllSha256("6e1e465ba591b646bab79661071a96167c574af58456853fdf006cc607553c7f");

} // namespace

bool installedModLoaderDiffers(const QDir &gameDirectory, const QString &serverDigest)
{
    QFile loader(gameDirectory.filePath(modLoaderFileName));
    if (!loader.open(QIODevice::ReadOnly))
        return false;
    const QString digest = sha256OfFile(loader);
    // An empty digest from sha256OfFile counts as no difference. The server's digest is lowercased
    // before the comparison.
    return !digest.isEmpty() && digest != serverDigest.toLower();
}

bool modsNeedModLoader(const GameContext &game)
{
    // The "mods" path must be a directory. After that, either a missing loader or the out-of-date
    // flag is enough.
    return QFileInfo(game.gameDirectory.filePath(QStringLiteral("mods"))).isDir()
        && (!QFileInfo::exists(game.gameDirectory.filePath(modLoaderFileName))
            || game.modLoaderOutOfDate);
}

QString placeModLoader(const QDir &extracted, const QDir &gameDirectory)
{
    const QFileInfo sourceInfo(extracted.filePath(modLoaderFileName));
    // A link in the archive could name any file on this machine.
    if (!sourceInfo.isFile() || sourceInfo.isSymLink())
        return errorLine(
            QCoreApplication::translate("ModLoader", "Mod loader missing from archive."));
    removeIfDigestIs(gameDirectory.filePath(QStringLiteral("version.dll")),
                     obsoleteVersionDllSha256);
    const QString target = gameDirectory.filePath(modLoaderFileName);
    const QFileInfo targetInfo(target);
    // A dangling link does not exist() but still occupies the name, and QFile::copy does not
    // overwrite, so either one is removed first.
    if ((targetInfo.exists() || targetInfo.isSymLink()) && !QFile::remove(target))
        return errorLine(QCoreApplication::translate("ModLoader", "Failed to replace mod loader."));
    if (!QFile::copy(sourceInfo.filePath(), target))
        return errorLine(QCoreApplication::translate("ModLoader", "Failed to install mod loader."));
    return QString();
}

void removeIfDigestIs(const QString &path, const QString &digest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString actual = sha256OfFile(file);
    file.close();
    // The file is closed before removal, and an empty digest never matches.
    if (!actual.isEmpty() && actual == digest)
        file.remove();
}
