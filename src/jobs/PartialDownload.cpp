/*
 * Works out where a mod archive's partial download lives and whether it may be resumed. The kept
 * bytes sit in the application's local data folder under a name made from the mod id and the
 * lowercase digest. Beside them a ".validator" file holds the server's validator. The constructor
 * removes what other digests of the same mod left behind. open() then appends to the kept bytes
 * when a validator was read, and starts empty otherwise. keepFor() keeps the validator for the
 * next try, or discard() removes both files.
 */
#include "PartialDownload.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString partialsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/partial-downloads");
}

// Ids and digests come from the network: as file names they are spelt in hexadecimal.
QString namePrefixOf(const QString &modId)
{
    // The trailing '-' ends the id's part of the name, so one id's files never match another's
    // prefix: id "a" gives "61-", which "6162-" (id "ab") does not start with.
    return QString::fromLatin1(modId.toUtf8().toHex()) + QLatin1Char('-');
}

QString fileNameOf(const QString &modId, const QString &sha256)
{
    // The digest is lowercased first, so the same digest spelt in upper or lower case names the
    // same file.
    return namePrefixOf(modId) + QString::fromLatin1(sha256.toLower().toUtf8().toHex())
        + QStringLiteral(".part");
}

} // namespace

PartialDownload::PartialDownload(const QString &modId, const QString &sha256)
    : sha256(sha256), partial(partialsFolder() + QLatin1Char('/') + fileNameOf(modId, sha256))
{
    // Another digest is another archive: what was kept of it can never be resumed.
    const QDir folder(partialsFolder());
    const QString ownName = fileNameOf(modId, sha256);
    for (const QString &name :
         folder.entryList({namePrefixOf(modId) + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        // Only files whose names begin with this digest's full name are kept, which covers the
        // ".part" file and its ".validator" sibling. Hidden files are listed too, so they are
        // removed as well.
        if (!name.startsWith(ownName))
            QFile::remove(folder.filePath(name));
    }
}

QString PartialDownload::validatorPath() const
{
    return partial.fileName() + QStringLiteral(".validator");
}

bool PartialDownload::open()
{
    if (!QDir().mkpath(partialsFolder()))
        return false;
    QFile validatorFile(validatorPath());
    // A validator is read only when there is a digest, and at most 1024 bytes of it, with
    // whitespace trimmed.
    if (!sha256.isEmpty() && validatorFile.open(QIODevice::ReadOnly))
        validator = validatorFile.read(1024).trimmed();
    // With no validator the kept bytes cannot be resumed by, and the same holds when they cannot
    // be opened for appending. Either way the file is reopened truncated and the validator file
    // goes.
    if (validator.isEmpty() || !partial.open(QIODevice::ReadWrite | QIODevice::Append)) {
        validator.clear();
        QFile::remove(validatorPath());
        return partial.open(QIODevice::ReadWrite | QIODevice::Truncate);
    }
    // The bytes already on disk, where the next request resumes from.
    kept = partial.size();
    return true;
}

void PartialDownload::keepFor(const QByteArray &serverValidator)
{
    partial.close();
    // Bytes with no digest to check them by, no validator to resume them by, or no bytes at all
    // are not worth keeping.
    if (sha256.isEmpty() || serverValidator.isEmpty() || partial.size() == 0) {
        discard();
        return;
    }
    QFile validatorFile(validatorPath());
    // A validator that was written short or not flushed could not be trusted to match, so both
    // files go.
    if (!validatorFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || validatorFile.write(serverValidator) != serverValidator.size() || !validatorFile.flush())
        discard();
}

void PartialDownload::discard()
{
    partial.close();
    partial.remove();
    QFile::remove(validatorPath());
}
