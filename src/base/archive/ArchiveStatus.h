#pragma once

#include <QString>

struct archive;

// libarchive's text for the last failure on the handle, or what failed when it gives none (a
// truncated 7z does that).
QString archiveErrorText(archive *handle, const QString &whatFailed);

// The status line for a negative result: a warning's or, for anything worse, an error's.
QString archiveProblemLine(int result, archive *handle, const QString &whatFailed);
