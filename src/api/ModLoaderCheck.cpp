/*
 * Reads the game directory's dinput8.dll and compares its SHA-256 with the server's digest,
 * lower-casing only the server's side; an empty digest of the file counts as no difference.
 */
#include "ModLoaderCheck.h"

#include "base/crypto/FileDigest.h"

#include <QFile>

bool installedModLoaderDiffers(const QDir &gameDirectory, const QString &serverDigest)
{
    QFile loader(gameDirectory.filePath(QStringLiteral("dinput8.dll")));
    if (!loader.open(QIODevice::ReadOnly))
        return false;
    const QString digest = sha256OfFile(loader);
    return !digest.isEmpty() && digest != serverDigest.toLower();
}
