#include "ArchiveNotes.h"

#include "PublishError.h"
#include "PublishedArchive.h"
#include "base/files/RelativePath.h"
#include "base/files/TextFile.h"
#include "base/records/ModArchiveLayout.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

[[noreturn]] void failTooLarge(const QString &shownAs)
{
    throw PublishError(shownAs
                       + QStringLiteral(": its \"NOTES\" is larger than %1 KiB, more than the "
                                        "catalogue carries; shorten it")
                             .arg(notesLimit / 1024));
}

// "NOTES", "./NOTES" and ".\NOTES" all land at the root; the extraction refuses absolute names.
bool isNotesAtRoot(archive_entry *entry)
{
    const char *utf8 = archive_entry_pathname_utf8(entry);
    const char *name = utf8 ? utf8 : archive_entry_pathname(entry);
    if (!name)
        return false;
    const QString path = QString::fromUtf8(name);
    if (isAbsoluteOnAnySystem(path))
        return false;
    QStringList parts =
        path.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts == QStringList {notesFileName};
}

// A hard link is written as a link to another entry's file, whose data it does not carry.
bool isRegularFile(archive_entry *entry)
{
    return archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry);
}

// The entry's bytes as the disk writer would leave them, holes of a sparse entry as zeros.
QByteArray boundedEntryData(archive *reader, archive_entry *entry, const QString &shownAs)
{
    const qint64 declared = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
    if (declared > notesLimit)
        failTooLarge(shownAs);
    QByteArray content;
    const void *block;
    size_t size;
    la_int64_t offset;
    int status;
    while ((status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
        if (offset + qint64(size) > notesLimit)
            failTooLarge(shownAs);
        content.append(QByteArray(int(offset - content.size()), '\0'));
        content.append(static_cast<const char *>(block), int(size));
    }
    // A warning here is a damaged entry: the installation would refuse it too.
    if (status != ARCHIVE_EOF)
        failReading(reader, shownAs);
    if (declared > content.size())
        content.append(QByteArray(int(declared - content.size()), '\0'));
    return content;
}

} // namespace

std::optional<QString> archiveNotes(const QString &archivePath, const QString &shownAs)
{
    const ArchiveReader reader = openPublishedArchive(archivePath, shownAs);

    std::optional<QByteArray> notes;
    archive_entry *entry;
    int status;
    while ((status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF) {
        if (status == ARCHIVE_RETRY)
            continue;
        if (status < ARCHIVE_WARN)
            failReading(reader.get(), shownAs);
        if (!isNotesAtRoot(entry))
            continue;
        if (isRegularFile(entry))
            notes = boundedEntryData(reader.get(), entry, shownAs);
        else
            notes.reset();
    }
    if (!notes)
        return std::nullopt;
    return textOfFileContent(*notes);
}
