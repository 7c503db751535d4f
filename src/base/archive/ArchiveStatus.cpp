#include "ArchiveStatus.h"

#include <QCoreApplication>
#include <archive.h>

QString archiveErrorText(archive *handle, const QString &whatFailed)
{
    const QString text = QString::fromLocal8Bit(archive_error_string(handle));
    return text.isEmpty() ? whatFailed : text;
}

QString archiveProblemLine(int result, archive *handle, const QString &whatFailed)
{
    const QString text = archiveErrorText(handle, whatFailed);
    return result == ARCHIVE_WARN
        ? QCoreApplication::translate("ArchiveStatus", "WARN: %1").arg(text)
        : archiveErrorLine(text);
}

QString archiveErrorLine(const QString &text)
{
    return QCoreApplication::translate("ArchiveStatus", "ERROR: %1").arg(text);
}
