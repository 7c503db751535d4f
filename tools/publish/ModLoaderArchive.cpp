#include "ModLoaderArchive.h"

#include "PublishError.h"
#include "PublishedArchive.h"
#include "base/crypto/FileDigest.h"
#include "base/records/ModArchiveLayout.h"

namespace {

bool isLibraryAtRoot(archive_entry *entry)
{
    const char *name = archive_entry_pathname_utf8(entry);
    if (!name || archive_entry_filetype(entry) != AE_IFREG)
        return false;
    const QString path = QString::fromUtf8(name);
    return path == modLoaderFileName || path == QLatin1String("./") + modLoaderFileName;
}

QString entrySha256(archive *reader, const QString &shownAs)
{
    Sha256 sha256;
    const void *block;
    size_t size;
    la_int64_t offset;
    int status;
    while ((status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK)
        sha256.addData(block, size);
    // A warning here is a damaged entry (a checksum that does not match): the client would
    // refuse it too.
    if (status != ARCHIVE_EOF)
        failReading(reader, shownAs);
    const QString digest = sha256.hexDigest();
    if (digest.isEmpty())
        throw PublishError(shownAs + QStringLiteral(": SHA-256 failed"));
    return digest;
}

} // namespace

QString modLoaderLibrarySha256(const QString &archivePath, const QString &shownAs)
{
    const ArchiveReader reader = openPublishedArchive(archivePath, shownAs);

    // Extraction lets a later entry of the same name replace an earlier one; so does this.
    QString digest;
    archive_entry *entry;
    int status;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK
           || status == ARCHIVE_WARN) {
        if (isLibraryAtRoot(entry))
            digest = entrySha256(reader.get(), shownAs);
    }
    if (status != ARCHIVE_EOF)
        failReading(reader.get(), shownAs);
    if (digest.isEmpty())
        throw PublishError(
            shownAs
            + QStringLiteral(": the mod loader's archive holds no \"dinput8.dll\" at its root"));
    return digest;
}
