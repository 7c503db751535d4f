/*
 * Places the mod loader's dinput8.dll from a downloaded archive into the game directory.
 * updateModLoader downloads the archive, checking it against the expected digest, and hands the
 * extracted directory to installModLoader. installModLoader calls placeLoader and, on success,
 * hides the update banner.
 */
#include "ModLoaderInstallation.h"

#include "base/crypto/FileDigest.h"
#include "base/records/Mod.h"
#include "window/KavraVodavi.h"
#include "window/Reporting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// An earlier mod loader's proxy library, recognised by its content alone.
const QLatin1String
    obsoleteVersionDllSha256("6e1e465ba591b646bab79661071a96167c574af58456853fdf006cc607553c7f");

// Returns an empty string on success, or else the status line of the first step that failed.
QString placeLoader(const QString &source, const QDir &gameDirectory)
{
    const QFileInfo sourceInfo(source);
    // A link in the archive could name any file on this machine.
    if (!sourceInfo.isFile() || sourceInfo.isSymLink())
        return QStringLiteral("ERROR: Mod loader missing from archive.");
    // A version.dll is removed only when its content matches the known digest; any other one is
    // kept.
    removeIfDigestIs(gameDirectory.filePath(QStringLiteral("version.dll")),
                     obsoleteVersionDllSha256);
    const QString target = gameDirectory.filePath(QStringLiteral("dinput8.dll"));
    const QFileInfo targetInfo(target);
    // exists() is false for a dangling link, hence the isSymLink() check. The old target is
    // removed first because QFile::copy does not overwrite an existing file.
    if ((targetInfo.exists() || targetInfo.isSymLink()) && !QFile::remove(target))
        return QStringLiteral("ERROR: Failed to replace mod loader.");
    if (!QFile::copy(source, target))
        return QStringLiteral("ERROR: Failed to install mod loader.");
    return QString();
}

} // namespace

void removeIfDigestIs(const QString &path, const QString &digest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString actual = sha256OfFile(file);
    file.close();
    // An empty digest never leads to removal, even when the given digest is empty too.
    if (!actual.isEmpty() && actual == digest)
        file.remove();
}

void installModLoader(KavraVodavi *window, const QTemporaryDir &directory)
{
    const QString failure = placeLoader(
        QDir(directory.path()).filePath(QStringLiteral("dinput8.dll")), window->installDir);
    if (!failure.isEmpty()) {
        reportFailure(window, failure,
                      QStringLiteral("An error occurred installing the mod loader. See the status "
                                     "bar for more information and try again later."));
        return;
    }
    // With the banner hidden, needsModLoader no longer asks for an update while the loader exists.
    window->ui.modLoaderUpdateWidget->hide();
    showStatus(window, QStringLiteral("Done."));
}

void KavraVodavi::updateModLoader()
{
    Mod loader;
    loader.id = QStringLiteral("mod-loader");
    loader.displayName = QStringLiteral("Mod Loader");
    loader.sha256 = modLoaderArchiveSha256;
    downloadMod(loader,
                [this](const QTemporaryDir &directory) { installModLoader(this, directory); });
}
