/*
 * Describes what stands at a game-directory path as a record writes it: "other" for a link or
 * anything but a file, an empty string for nothing, "unreadable" when no digest can be taken, else
 * the SHA-256.
 */
#include "FileState.h"

#include "base/crypto/FileDigest.h"

#include <QFileInfo>

QString fileStateOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return QStringLiteral("other");
    if (!info.exists())
        return QString();
    const QString digest = sha256OfFile(path);
    return digest.isNull() ? QStringLiteral("unreadable") : digest;
}

bool standsAt(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link is not reported by exists(), so isSymLink is what makes it count.
    return info.exists() || info.isSymLink();
}
