#include "DiskSpace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

// A disk filled to the last byte breaks other programs, and the game's own saves.
constexpr qint64 reserveBytes = 64 * 1024 * 1024;

QString sizeText(qint64 bytes)
{
    return QLocale::system().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

QString diskSpaceShortage(const QString &filePath, qint64 bytes)
{
    const QStorageInfo disk(QFileInfo(filePath).absolutePath());
    if (!disk.isValid())
        return QString();
    const qint64 available = disk.bytesAvailable();
    if (available < 0 || bytes <= available - reserveBytes)
        return QString();
    return QCoreApplication::translate(
               "DiskSpace", "Not enough free disk space for the download: %1 needed, %2 free.")
        .arg(sizeText(bytes), sizeText(available));
}
