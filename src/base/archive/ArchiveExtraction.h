#pragma once

#include "base/CancelFlag.h"
#include "base/Progress.h"

#include <QString>

#include <functional>

struct archive;

// Receives each problem of an extraction as its line: "WARN: " or "ERROR: " and the reason.
using ArchiveProblemSink = std::function<void(const QString &line)>;

// Extracts the archive open on the file descriptor, from its start, into the directory, confining
// every entry to it (refused entries are reported and skipped). The directory must be fresh and
// empty: nothing in it may be a link the archive did not bring. True when the end of the archive
// was reached and no header read, data copy or entry finish failed worse than a warning. An empty
// directory path writes nothing: every entry is refused. After each entry, onEntry hears how many
// bytes of the file have been read. A Cancel ends it between two blocks of data, false,
// with nothing reported.
bool extractArchiveInto(int fileDescriptor, const QString &directoryPath,
                        const ArchiveProblemSink &report, const ProgressSink &onEntry = {},
                        const CancelFlag *cancel = nullptr);

// Copies the data of the reader's current entry to the writer. Returns libarchive's code: 0 on
// success, else the failing call's, whose problem is reported; ARCHIVE_FATAL, unreported, at a
// Cancel.
int copyArchiveEntryData(archive *reader, archive *writer, const ArchiveProblemSink &report,
                         const CancelFlag *cancel = nullptr);
