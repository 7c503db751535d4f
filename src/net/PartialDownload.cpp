/*
 * Keeps a mod archive's partial download and the server's validator as two sibling files in the
 * data folder, named from the hex of the mod id and of the digest. open() first drops partials of
 * the same mod under other digests. It then reopens the part for appending when a usable validator
 * was kept, or else removes both files and starts an empty part. keptValidator() and keptBytes()
 * tell the caller what to resume from. After a broken-off try, keepFor() writes the validator
 * beside the part or discards both, then trims the folder, oldest first, to its bound.
 */
#include "PartialDownload.h"

#include "base/files/OwnFile.h"
#include "net/HttpValidator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace {

// The bound is the smaller of this and a tenth of the free space: 50 GB free gives 5 GB, so 2 GiB
// holds.
constexpr qint64 largestKeptTotal = qint64(2) * 1024 * 1024 * 1024;
constexpr qint64 freeSpaceShare = 10; // at most one part in this many of the free space

const QString partSuffix = QStringLiteral(".part");
const QString validatorSuffix = QStringLiteral(".validator");

QString partialsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/partial-downloads");
}

// Ids and digests come from the network: as file names they are spelt in hexadecimal.
QString namePrefixOf(const QString &modId)
{
    // Hex keeps slashes and dots out of the file name. Hex has no dash, so the trailing one ends
    // the id: "ab" gives 6162-, which "abc" (616263-) never matches.
    return QString::fromLatin1(modId.toUtf8().toHex()) + QLatin1Char('-');
}

QString fileNameOf(const QString &modId, const QString &sha256)
{
    // Lower case first, so a digest given in upper-case hex names the same file.
    return namePrefixOf(modId) + QString::fromLatin1(sha256.toLower().toUtf8().toHex())
        + partSuffix;
}

void removeWithValidator(const QString &partPath)
{
    QFile::remove(partPath);
    QFile::remove(partPath + validatorSuffix);
}

// The oldest partials go first until the rest fits the bound.
void keepWithinBound(const QDir &folder)
{
    // QDir::Time sorts newest first and Reversed turns that round, so the oldest come first.
    QFileInfoList parts = folder.entryInfoList({QLatin1Char('*') + partSuffix},
                                               QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo &part : parts)
        total += part.size();
    const qint64 bound =
        std::min(largestKeptTotal, QStorageInfo(folder.path()).bytesAvailable() / freeSpaceShare);
    // Removal stops once the total fits, so the newest partials survive.
    for (const QFileInfo &part : parts) {
        if (total <= bound)
            return;
        total -= part.size();
        removeWithValidator(part.filePath());
    }
}

} // namespace

PartialDownload::PartialDownload(const QString &modId, const QString &sha256)
    : modId(modId), sha256(sha256),
      partial(partialsFolder() + QLatin1Char('/') + fileNameOf(modId, sha256))
{
}

QString PartialDownload::validatorPath() const
{
    return partial.fileName() + validatorSuffix;
}

// Another digest is another archive: what was kept of it can never be resumed.
void PartialDownload::dropOtherDigests() const
{
    const QDir folder(partialsFolder());
    const QString ownName = fileNameOf(modId, sha256);
    for (const QString &name : folder.entryList({namePrefixOf(modId) + QLatin1Char('*')},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        // A prefix test spares the part and its validator file, whose name is the part's name plus
        // .validator.
        if (!name.startsWith(ownName))
            QFile::remove(folder.filePath(name));
    }
}

QByteArray PartialDownload::readKeptValidator() const
{
    QFile validatorFile(validatorPath());
    // Without a digest nothing is ever kept, so nothing is read.
    if (sha256.isEmpty() || !openOwnFile(validatorFile, QIODevice::ReadOnly))
        return QByteArray();
    // One byte past the longest usable validator: a longer file reads 1025 bytes and fails
    // isUsableValidator rather than be cut to a length that passes.
    const QByteArray read = validatorFile.read(1025);
    return isUsableValidator(read) ? read : QByteArray();
}

bool PartialDownload::open()
{
    if (!QDir().mkpath(partialsFolder()))
        return false;
    dropOtherDigests();
    validator = readKeptValidator();
    // Append puts new bytes after what the earlier try kept; that size is the offset the request
    // resumes from.
    if (!validator.isEmpty() && openOwnFile(partial, QIODevice::ReadWrite | QIODevice::Append)) {
        kept = partial.size();
        return true;
    }
    // A validator whose part cannot be opened resumes nothing.
    validator.clear();
    // Whatever stands in the file's place is ours to replace, not to write through.
    removeWithValidator(partial.fileName());
    return openOwnFile(partial, QIODevice::ReadWrite | QIODevice::Truncate);
}

void PartialDownload::keepFor(const QByteArray &serverValidator)
{
    partial.close();
    // Nothing is kept without a digest to check the whole against, a validator that may go back,
    // and at least one byte.
    if (sha256.isEmpty() || !isUsableValidator(serverValidator) || partial.size() == 0) {
        discard();
        return;
    }
    QFile validatorFile(validatorPath());
    if (!openOwnFile(validatorFile, QIODevice::WriteOnly | QIODevice::Truncate)
        || validatorFile.write(serverValidator) != serverValidator.size()
        || !validatorFile.flush()) {
        discard();
        return;
    }
    // This part is trimmed along with the rest, so it too goes when it is among the oldest.
    keepWithinBound(QDir(partialsFolder()));
}

void PartialDownload::discard()
{
    partial.close();
    removeWithValidator(partial.fileName());
}
