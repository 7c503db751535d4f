/*
 * Turns a libarchive failure into status text, preferring the handle's own message over the
 * caller's description of what failed.
 */
#include "ArchiveStatus.h"

#include "base/StatusLine.h"

#include <archive.h>

QString archiveErrorText(archive *handle, const QString &whatFailed)
{
    const QString text = QString::fromLocal8Bit(archive_error_string(handle));
    // A null or empty message from libarchive falls back to whatFailed, so the line is never
    // blank.
    return text.isEmpty() ? whatFailed : text;
}

QString archiveProblemLine(int result, archive *handle, const QString &whatFailed)
{
    const QString text = archiveErrorText(handle, whatFailed);
    return result == ARCHIVE_WARN ? warningLine(text) : errorLine(text);
}
