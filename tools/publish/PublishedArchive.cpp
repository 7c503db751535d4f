#include "PublishedArchive.h"

#include "PublishError.h"
#include "base/archive/ArchiveStatus.h"

#include <QFile>

ArchiveReader openPublishedArchive(const QString &archivePath, const QString &shownAs)
{
    ArchiveReader reader = newArchiveReader();
    if (!reader)
        throw PublishError(QStringLiteral("out of memory"));
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(),
                                   64 * 1024)
        != ARCHIVE_OK)
        failReading(reader.get(), shownAs);
    return reader;
}

void failReading(archive *reader, const QString &shownAs)
{
    throw PublishError(shownAs + QStringLiteral(": ")
                       + archiveErrorText(reader, QStringLiteral("read error")));
}
