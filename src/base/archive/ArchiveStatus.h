#pragma once

#include <QString>

struct archive;

// libarchive's text for the last failure on the handle, or what failed when it gives none (a
// truncated 7z does that).
QString archiveErrorText(archive *handle, const QString &whatFailed);

// The status line for a negative result: "WARN: " for a warning, "ERROR: " for anything worse.
QString archiveProblemLine(int result, archive *handle, const QString &whatFailed);

// "ERROR: " and the text.
QString archiveErrorLine(const QString &text);
