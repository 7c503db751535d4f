/*
 * Decides whether a download fits on the disk of its target file with 64 MiB to spare, and words a
 * refusal with sizes in the system locale.
 */
#include "DiskSpace.h"

#include "base/Failure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

// A disk filled to the last byte breaks other programs, and the game's own saves.
constexpr qint64 reserveBytes = 64 * 1024 * 1024;

QString sizeText(qint64 bytes)
{
    // One decimal in base-1024 units: 1536 bytes shows as 1.5 KB.
    return QLocale::system().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

bool hasRoomFor(const QString &filePath, qint64 bytes, QString *reason)
{
    const QStorageInfo disk(QFileInfo(filePath).absolutePath());
    // When the volume cannot be queried, the check passes rather than blocking the download.
    if (!disk.isValid())
        return true;
    const qint64 available = disk.bytesAvailable();
    // A negative count also means unknown and passes. Example: with 1,000 MiB free, up to 936 MiB
    // fits, and a 950 MiB download fails.
    return available < 0 || bytes <= available - reserveBytes
        || failBecause(reason,
                       QCoreApplication::translate("DiskSpace",
                                                   "Not enough free disk space for the download: "
                                                   "%1 needed, %2 free.")
                           .arg(sizeText(bytes), sizeText(available)));
}
