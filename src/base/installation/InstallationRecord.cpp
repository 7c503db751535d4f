/*
 * Places each mod's record under our folder in the game directory, in a folder named by the mod
 * id's UTF-8 bytes in hexadecimal that holds record.json and the kept files. Reading refuses a
 * record whose own folders are links or of another kind; writing makes the folder when needed,
 * writes the file durably and syncs the two folders above it. Removal renames the record folder to
 * a ".removed" leftover before deleting it, so a removal cut short leaves a leftover that later
 * calls clear. Installation numbers follow the highest lastTouched across every record.
 */
#include "InstallationRecord.h"

#include "base/Failure.h"
#include "base/files/ChangeObserver.h"
#include "base/files/DurableFile.h"
#include "base/files/FileSystemSync.h"
#include "base/files/OwnFolder.h"
#include "base/installation/RecordFormat.h"
#include "base/installation/RecordedPath.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString recordFileName = QStringLiteral("record.json");
const QString leftoverSuffix = QStringLiteral(".removed");

// Mod ids come from the network: as folder names they are spelt in hexadecimal.
QString folderNameOf(const QString &modId)
{
    // Example: id "ab" becomes "6162"; recordedModIds turns such names back with fromHex.
    return QString::fromLatin1(modId.toUtf8().toHex());
}

QString ownFolderPath(const QDir &gameDirectory)
{
    return gameDirectory.filePath(ownFolderName());
}

QString leftoverPath(const QDir &gameDirectory, const QString &modId)
{
    // Beside the record folder, not inside it, so renaming onto it moves the whole record out in
    // one step.
    return ownFolderPath(gameDirectory) + QLatin1Char('/') + folderNameOf(modId) + leftoverSuffix;
}

bool writeRecordInto(const QDir &folder, const InstallationRecord &record,
                     const StepsToCome &toCome, QString *reason);

// Our folders must be folders, not links that would take what is kept or put back elsewhere.
bool ourFoldersAreReal(const QDir &gameDirectory, const QString &modId)
{
    const QDir record = recordFolder(gameDirectory, modId);
    // Absent folders pass, so a record not yet written can still be made.
    return isRealFolderOrAbsent(ownFolderPath(gameDirectory)) && isRealFolderOrAbsent(record.path())
        && isRealFolderOrAbsent(keptFolderPath(gameDirectory, modId));
}

bool keptFilesStayInside(const QDir &gameDirectory, const QString &modId,
                         const InstallationRecord &record)
{
    const QString kept = keptFolderPath(gameDirectory, modId);
    QSet<QString> checked;
    return std::all_of(record.files.cbegin(), record.files.cend(), [&](const RecordedFile &file) {
        // Only kept files lie under the kept folder; the others need no check.
        return !file.kept || reachesWithoutLinks(kept, file.path, &checked);
    });
}

} // namespace

QDir recordFolder(const QDir &gameDirectory, const QString &modId)
{
    return QDir(ownFolderPath(gameDirectory) + QLatin1Char('/') + folderNameOf(modId));
}

QString keptFolderPath(const QDir &gameDirectory, const QString &modId)
{
    return recordFolder(gameDirectory, modId).filePath(QStringLiteral("kept"));
}

QString keptFilePath(const QDir &gameDirectory, const QString &modId, const QString &path)
{
    return keptFolderPath(gameDirectory, modId) + QLatin1Char('/') + path;
}

bool hasInstallationRecord(const QDir &gameDirectory, const QString &modId)
{
    return QFileInfo::exists(recordFolder(gameDirectory, modId).filePath(recordFileName));
}

namespace {

RecordReading refused(QString *reason, const QString &why)
{
    failBecause(reason, why);
    return RecordReading::Refused;
}

// The record's file opened for reading, unless it or a folder of ours is a link or missing.
RecordReading openRecordFile(const QDir &gameDirectory, const QString &modId, QFile *file,
                             QString *reason)
{
    // An empty id hex-encodes to an empty name, which would put the record at our folder itself.
    if (modId.isEmpty())
        return refused(reason,
                       QCoreApplication::translate("InstallationRecord", "the mod has no id"));
    file->setFileName(recordFolder(gameDirectory, modId).filePath(recordFileName));
    const QFileInfo info(*file);
    // A dangling link counts as present, so it is refused below rather than read as no record.
    const bool missing = !info.exists() && !info.isSymLink();
    if (!ourFoldersAreReal(gameDirectory, modId)
        || (!missing && (info.isSymLink() || !info.isFile())))
        return refused(reason,
                       QCoreApplication::translate(
                           "InstallationRecord",
                           "a folder or file of the record is a link or of the wrong kind"));
    // Missing is no failure: reason is left as it was.
    if (missing)
        return RecordReading::Missing;
    if (!file->open(QIODevice::ReadOnly))
        return refused(reason, file->errorString());
    return RecordReading::Read;
}

// Records written before the time of the installation was kept are dated by their file.
void dateByFile(const QFile &file, RecordHead *head)
{
    // Only a head without a time takes the file's modification time, in UTC.
    if (!head->installedAt.isValid())
        head->installedAt = QFileInfo(file).lastModified().toUTC();
}

} // namespace

RecordReading readInstallationRecord(const QDir &gameDirectory, const QString &modId,
                                     InstallationRecord *record, QString *reason)
{
    QFile file;
    const RecordReading opened = openRecordFile(gameDirectory, modId, &file, reason);
    if (opened != RecordReading::Read)
        return opened;
    if (!recordFromJson(file.readAll(), record, reason))
        return RecordReading::Refused;
    dateByFile(file, &record->head);
    // Checked after parsing, since the paths to check are the record's own kept entries.
    if (!keptFilesStayInside(gameDirectory, modId, *record))
        return refused(reason,
                       QCoreApplication::translate("InstallationRecord",
                                                   "a folder of the kept files is a link"));
    return RecordReading::Read;
}

RecordReading readRecordHead(const QDir &gameDirectory, const QString &modId, RecordHead *head,
                             QString *reason)
{
    QFile file;
    const RecordReading opened = openRecordFile(gameDirectory, modId, &file, reason);
    if (opened != RecordReading::Read)
        return opened;
    // A head longer than this is no head we wrote for a mod's name and version.
    constexpr qint64 longestHead = 64 * 1024;
    // Only the first line, up to longestHead bytes, is parsed as the head; the rest of a large
    // record stays unread.
    if (recordHeadFromJson(file.readLine(longestHead), head)) {
        dateByFile(file, head);
        return RecordReading::Read;
    }
    // An early version wrote the head after the files: the whole record says it.
    InstallationRecord record;
    const RecordReading whole = readInstallationRecord(gameDirectory, modId, &record, reason);
    *head = record.head;
    return whole;
}

bool writeInstallationRecord(const QDir &gameDirectory, const QString &modId,
                             const InstallationRecord &record, QString *reason,
                             const StepsToCome &toCome)
{
    if (modId.isEmpty())
        return failBecause(reason,
                           QCoreApplication::translate("InstallationRecord", "The mod has no id."));
    if (!ourFoldersAreReal(gameDirectory, modId))
        return failBecause(
            reason,
            QCoreApplication::translate("InstallationRecord", "A folder of the record is a link."));
    const QDir folder = recordFolder(gameDirectory, modId);
    // Noted so that a failed write removes only a folder this call made, never one an earlier
    // record left.
    const bool madeNow = !folder.exists();
    if (madeNow) {
        if (!folder.mkpath(QStringLiteral(".")))
            return failBecause(
                reason,
                QCoreApplication::translate("InstallationRecord",
                                            "The folder of the record could not be made."));
        noteChange();
    }
    const bool written = writeRecordInto(folder, record, toCome, reason);
    if (madeNow && !written)
        removeEmptyRecordFolder(gameDirectory, modId);
    return written;
}

void removeEmptyRecordFolder(const QDir &gameDirectory, const QString &modId)
{
    const QDir own(ownFolderPath(gameDirectory));
    own.rmdir(folderNameOf(modId));
    // Our folder goes too when this was its last record.
    gameDirectory.rmdir(ownFolderName());
}

namespace {

bool writeRecordInto(const QDir &folder, const InstallationRecord &record,
                     const StepsToCome &toCome, QString *reason)
{
    if (!writeFileDurably(
            folder.filePath(recordFileName),
            [&](QIODevice &file) { return writeRecordJson(file, record, toCome); }, reason))
        return false;
    // The record's own folder, and ours, must be on the disk with it.
    QDir parent = folder;
    // Syncs our folder, which names the record folder, then the game directory, which names ours.
    for (int level = 0; level < 2 && parent.cdUp(); ++level) {
        if (!syncFolder(parent.path()))
            return failBecause(reason,
                               QCoreApplication::translate(
                                   "InstallationRecord",
                                   "The folder of the record could not be written to the disk."));
    }
    return true;
}

} // namespace

bool removeInstallationRecord(const QDir &gameDirectory, const QString &modId)
{
    if (modId.isEmpty())
        return false;
    // A removal cut short may have left a leftover; cleared first so the name the rename takes is
    // free.
    removeLeftoverOfRecord(gameDirectory, modId);
    // The rename takes the record out of sight in one step: from here hasInstallationRecord is
    // false even if deleting is cut short.
    if (!QDir().rename(recordFolder(gameDirectory, modId).path(),
                       leftoverPath(gameDirectory, modId)))
        return false;
    noteChange();
    removeLeftoverOfRecord(gameDirectory, modId);
    // rmdir leaves our folder in place while other records remain in it.
    gameDirectory.rmdir(ownFolderName());
    return true;
}

void removeLeftoverOfRecord(const QDir &gameDirectory, const QString &modId)
{
    const QString leftover = leftoverPath(gameDirectory, modId);
    // Deletes only while our folder is a real folder or absent, and only a leftover that is itself
    // a real folder.
    if (isRealFolderOrAbsent(ownFolderPath(gameDirectory))
        && hasLeftoverOfRecord(gameDirectory, modId) && QDir(leftover).removeRecursively())
        noteChange();
}

bool hasLeftoverOfRecord(const QDir &gameDirectory, const QString &modId)
{
    return isRealFolder(leftoverPath(gameDirectory, modId));
}

QStringList recordedModIds(const QDir &gameDirectory)
{
    // Whole names of byte pairs only, as folderNameOf writes them: "abc" or a ".removed" leftover
    // is skipped.
    static const QRegularExpression hexName(QStringLiteral("^(?:[0-9a-f]{2})+$"));
    QStringList ids;
    const QDir own(ownFolderPath(gameDirectory));
    for (const QString &name : own.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!hexName.match(name).hasMatch())
            continue;
        const QString id = QString::fromUtf8(QByteArray::fromHex(name.toLatin1()));
        // A folder without record.json is not listed.
        if (hasInstallationRecord(gameDirectory, id))
            ids.append(id);
    }
    return ids;
}

qint64 nextInstallationNumber(const QDir &gameDirectory)
{
    qint64 last = 0;
    for (const QString &id : recordedModIds(gameDirectory)) {
        InstallationRecord record;
        // The reading's result is not checked; each record's files count as far as they were read.
        readInstallationRecord(gameDirectory, id, &record);
        for (const RecordedFile &file : record.files)
            last = std::max(last, file.lastTouched);
    }
    // Example: records last touched at 3 and 7 give 8; no records give 1.
    return last + 1;
}
