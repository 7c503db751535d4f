/*
 * Extracts an archive read from a file descriptor into a directory with libarchive.
 * extractArchiveInto reads the headers in turn and hands each entry to extractEntry. That function
 * confines the entry, writes its header, copies its data through copyArchiveEntryData and finishes
 * it. Problems go to the report callback as status lines while the extraction carries on. Only
 * failures worse than a warning, or a Cancel, end it early with false.
 */
#include "ArchiveExtraction.h"

#include "base/StatusLine.h"
#include "base/archive/ArchiveHandles.h"
#include "base/archive/ArchiveStatus.h"
#include "base/archive/EntryConfinement.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Bytes requested from the descriptor per read.
constexpr size_t readBlockSize = 10240;

// A header without a size still has data to copy; directories and links have none (the writer
// sets their size to zero).
bool carriesData(archive_entry *entry)
{
    // Example: a set size of 0 means no data; an unset size, as in some streaming formats, still
    // copies until the data ends.
    return archive_entry_size(entry) > 0 || !archive_entry_size_is_set(entry);
}

// Returns false when the extraction must stop.
bool extractEntry(archive *reader, archive *writer, archive_entry *entry, const QString &root,
                  const ArchiveProblemSink &report, const CancelFlag *cancel)
{
    QString refusal;
    // A refused entry is only reported. The loop goes on, and the next header read skips that
    // entry's unread data.
    if (!confineEntry(entry, root, &refusal)) {
        report(errorLine(refusal));
        return true;
    }

    // The option is set on the writer, so it stays on for every entry after the first link.
    if (archive_entry_filetype(entry) == AE_IFLNK)
        refuseWritesThroughLinks(writer);
    const int header = archive_write_header(writer, entry);
    // A failed header is reported and its data left uncopied, but the entry is still finished and
    // extraction continues.
    if (header < ARCHIVE_OK) {
        report(archiveProblemLine(
            header, writer,
            QCoreApplication::translate("ArchiveExtraction", "Failed to create an entry")));
    } else if (carriesData(entry)) {
        // A warning here means the file is cut short or damaged.
        if (copyArchiveEntryData(reader, writer, report, cancel) != ARCHIVE_OK)
            return false;
    }

    const int finish = archive_write_finish_entry(writer);
    if (finish < ARCHIVE_OK) {
        report(archiveProblemLine(
            finish, writer,
            QCoreApplication::translate("ArchiveExtraction", "Failed to finish an entry")));
        // Example: ARCHIVE_WARN (-20) is reported and the extraction goes on; ARCHIVE_FAILED (-25)
        // or ARCHIVE_FATAL (-30) stop it.
        return finish >= ARCHIVE_WARN;
    }
    return true;
}

} // namespace

bool extractArchiveInto(int fileDescriptor, const QString &directoryPath,
                        const ArchiveProblemSink &report, const ProgressSink &onEntry,
                        const CancelFlag *cancel)
{
    // Both handles are freed on every return. The reader goes first, as it is declared later, and
    // the writer then applies its deferred directory times.
    const ArchiveWriter writer = newDiskWriter();
    const ArchiveReader reader = newArchiveReader();
    if (archive_read_open_fd(reader.get(), fileDescriptor, readBlockSize) != ARCHIVE_OK) {
        report(errorLine(archiveErrorText(
            reader.get(),
            QCoreApplication::translate("ArchiveExtraction", "Failed to open the archive"))));
        return false;
    }

    // The writer's symbolic-link check walks the whole path, so a directory reached through a
    // link would refuse every entry.
    const QString root = QFileInfo(directoryPath).canonicalFilePath();
    archive_entry *entry = nullptr;
    int header;
    while ((header = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF) {
        // Checked before each header is used, so a Cancel between entries ends with nothing
        // reported.
        if (cancel && cancel->isCancelled())
            return false;
        if (header < ARCHIVE_OK) {
            report(archiveProblemLine(
                header, reader.get(),
                QCoreApplication::translate("ArchiveExtraction", "Failed to read the next entry")));
            // A header that returns ARCHIVE_WARN is reported, then extracted like any other.
            if (header < ARCHIVE_WARN)
                return false;
            // A retry leaves no valid entry; the reader can still go on to the next one.
            if (header == ARCHIVE_RETRY)
                continue;
        }
        if (!extractEntry(reader.get(), writer.get(), entry, root, report, cancel))
            return false;
        if (onEntry)
            onEntry(archive_filter_bytes(reader.get(), -1));
    }
    return true;
}

int copyArchiveEntryData(archive *reader, archive *writer, const ArchiveProblemSink &report,
                         const CancelFlag *cancel)
{
    for (;;) {
        if (cancel && cancel->isCancelled())
            return ARCHIVE_FATAL;
        const void *block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        // The offset places each block within the file, so holes in sparse entries are kept.
        const int read = archive_read_data_block(reader, &block, &size, &offset);
        if (read == ARCHIVE_EOF)
            return ARCHIVE_OK;
        if (read < ARCHIVE_OK) {
            report(archiveProblemLine(
                read, reader,
                QCoreApplication::translate("ArchiveExtraction",
                                            "Failed to read the data of an entry")));
            return read;
        }
        // Any code below ARCHIVE_OK, warnings included, ends the copy.
        const la_ssize_t written = archive_write_data_block(writer, block, size, offset);
        if (written < ARCHIVE_OK) {
            report(archiveProblemLine(
                int(written), writer,
                QCoreApplication::translate("ArchiveExtraction",
                                            "Failed to write the data of an entry")));
            return int(written);
        }
    }
}
