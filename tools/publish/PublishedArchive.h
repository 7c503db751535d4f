#pragma once

#include "base/archive/ArchiveHandles.h"

#include <QString>

// An archive of the publish opened for reading; PublishError naming shownAs when it cannot be.
ArchiveReader openPublishedArchive(const QString &archivePath, const QString &shownAs);

// Throws PublishError naming shownAs with libarchive's reason for the reader's last failure.
[[noreturn]] void failReading(archive *reader, const QString &shownAs);
