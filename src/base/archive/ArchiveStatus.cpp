#include "ArchiveStatus.h"

#include <archive.h>

QString archiveErrorText(archive *handle, const QString &whatFailed)
{
    const QString text = QString::fromLocal8Bit(archive_error_string(handle));
    return text.isEmpty() ? whatFailed : text;
}

QString archiveProblemLine(int result, archive *handle, const QString &whatFailed)
{
    const QString prefix =
        result == ARCHIVE_WARN ? QStringLiteral("WARN: ") : QStringLiteral("ERROR: ");
    return prefix + archiveErrorText(handle, whatFailed);
}
