/*
 * Stores one mod's installation record as record.json in a hex-named folder inside our own folder
 * of the game directory, beside a kept folder for originals. Reading refuses a record whose
 * folders or file are links or of the wrong kind, whose JSON lacks the expected types, or whose
 * kept paths pass through a link. Writing goes through a durable file write and then syncs the
 * folders above. Removal renames the record folder to a .removed leftover in one step and then
 * deletes it, so a cut-short removal leaves only a leftover that later calls clear.
 */
#include "InstallationRecord.h"

#include "base/files/ChangeObserver.h"
#include "base/files/DurableFile.h"
#include "base/files/OwnFolder.h"
#include "base/uninstall/RecordedPath.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString recordFileName = QStringLiteral("record.json");
const QString leftoverSuffix = QStringLiteral(".removed");
// Records before this one carry no version; they are read as they are.
const int formatVersion = 2;

// Mod ids come from the network: as folder names they are spelt in hexadecimal.
QString folderNameOf(const QString &modId)
{
    // Example: the id "ab" becomes the UTF-8 bytes 0x61 0x62 and the folder name "6162", and
    // recordedModIds turns such names back into ids.
    return QString::fromLatin1(modId.toUtf8().toHex());
}

QString ownFolderPath(const QDir &gameDirectory)
{
    return gameDirectory.filePath(ownFolderName());
}

QString leftoverPath(const QDir &gameDirectory, const QString &modId)
{
    // The leftover sits beside the record folder, e.g. "6162.removed", so the rename into it stays
    // within our own folder.
    return ownFolderPath(gameDirectory) + QLatin1Char('/') + folderNameOf(modId) + leftoverSuffix;
}

QJsonObject toJson(const RecordedFile &file)
{
    // Touch numbers are written as strings, and parseNumber accepts only strings, so a 64-bit
    // count keeps every digit instead of passing through a JSON double.
    QJsonObject object {{QStringLiteral("path"), file.path},
                        {QStringLiteral("kept"), file.kept},
                        {QStringLiteral("written"), file.written},
                        {QStringLiteral("firstTouched"), QString::number(file.firstTouched)},
                        {QStringLiteral("lastTouched"), QString::number(file.lastTouched)}};
    if (file.pending)
        object.insert(QStringLiteral("pending"), true);
    return object;
}

// Reads a record from JSON, every value checked for its type; false at the first that is not
// what a record holds.
class RecordParser
{
public:
    explicit RecordParser(const QJsonObject &object) : object(object) { }

    bool parse(InstallationRecord *record, QString *reason)
    {
        // A missing version means an older record. Any version other than 2 is refused with its
        // own reason rather than called damaged.
        const QJsonValue version = object.value(QLatin1String("version"));
        if (!version.isUndefined() && version != QJsonValue(formatVersion)) {
            *reason = QStringLiteral("it was written in a format this version does not know");
            return false;
        }
        // Only a versioned record may carry pending; parseFile treats the key in an unversioned
        // one as damage.
        const bool versioned = !version.isUndefined();
        const QJsonValue ranPatcher = object.value(QLatin1String("ranPatcher"));
        const QJsonValue files = object.value(QLatin1String("files"));
        const QJsonValue folders = object.value(QLatin1String("createdFolders"));
        if (!ranPatcher.isBool() || !files.isArray() || !folders.isArray())
            return damaged(reason);
        record->ranPatcher = ranPatcher.toBool();
        for (const QJsonValue &value : files.toArray()) {
            RecordedFile file;
            // The first bad entry stops the parse, and the entries appended before it remain, so
            // callers must go by the return value.
            if (!value.isObject() || !parseFile(value.toObject(), versioned, &file))
                return damaged(reason);
            record->files.append(file);
        }
        for (const QJsonValue &value : folders.toArray()) {
            if (!value.isString() || !isRecordablePath(value.toString()))
                return damaged(reason);
            record->createdFolders.append(value.toString());
        }
        return true;
    }

private:
    static bool damaged(QString *reason)
    {
        *reason = QStringLiteral("it is damaged");
        return false;
    }

    static bool parseNumber(const QJsonValue &value, qint64 *number)
    {
        bool ok = false;
        *number = value.toString().toLongLong(&ok);
        // Example: the string "42" gives 42 and true, while the number 42, being no string, gives
        // false.
        return value.isString() && ok;
    }

    static bool parseFile(const QJsonObject &object, bool versioned, RecordedFile *file)
    {
        const QJsonValue path = object.value(QLatin1String("path"));
        const QJsonValue kept = object.value(QLatin1String("kept"));
        const QJsonValue written = object.value(QLatin1String("written"));
        const QJsonValue pending = object.value(QLatin1String("pending"));
        if (!path.isString() || !isRecordablePath(path.toString()) || !kept.isBool()
            || !written.isString() || !(pending.isUndefined() || (versioned && pending.isBool())))
            return false;
        file->path = path.toString();
        file->kept = kept.toBool();
        file->written = written.toString();
        file->pending = pending.toBool();
        return parseNumber(object.value(QLatin1String("firstTouched")), &file->firstTouched)
            && parseNumber(object.value(QLatin1String("lastTouched")), &file->lastTouched);
    }

    const QJsonObject object;
};

// Declared here because writeInstallationRecord calls it before its definition further down.
QString writeRecordInto(const QDir &folder, const InstallationRecord &record);

// Our folders must be folders, not links that would take what is kept or put back elsewhere.
bool ourFoldersAreReal(const QDir &gameDirectory, const QString &modId)
{
    const QDir record = recordFolder(gameDirectory, modId);
    return isRealFolderOrAbsent(ownFolderPath(gameDirectory)) && isRealFolderOrAbsent(record.path())
        && isRealFolderOrAbsent(keptFolderPath(gameDirectory, modId));
}

bool keptFilesStayInside(const QDir &gameDirectory, const QString &modId,
                         const InstallationRecord &record)
{
    const QString kept = keptFolderPath(gameDirectory, modId);
    QSet<QString> checked;
    return std::all_of(record.files.cbegin(), record.files.cend(), [&](const RecordedFile &file) {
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

RecordReading readInstallationRecord(const QDir &gameDirectory, const QString &modId,
                                     InstallationRecord *record, QString *reason)
{
    QString ignored;
    // why refers to the caller's reason or to a throwaway, so the code below can set a reason
    // without testing for null.
    QString &why = reason ? *reason : ignored;
    const QString path = recordFolder(gameDirectory, modId).filePath(recordFileName);
    const QFileInfo info(path);
    // QFileInfo does not report a dangling link as existing, so it counts as present here and is
    // refused below as a link rather than read as Missing.
    const bool missing = !info.exists() && !info.isSymLink();
    if (!ourFoldersAreReal(gameDirectory, modId)
        || (!missing && (info.isSymLink() || !info.isFile()))) {
        why = QStringLiteral("a folder or file of the record is a link or of the wrong kind");
        return RecordReading::Refused;
    }
    if (missing)
        return RecordReading::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return RecordReading::Refused;
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    *record = InstallationRecord();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        why = QStringLiteral("it is damaged");
        return RecordReading::Refused;
    }
    if (!RecordParser(document.object()).parse(record, &why))
        return RecordReading::Refused;
    // Checked only after parsing, because it needs the kept paths the record names.
    if (!keptFilesStayInside(gameDirectory, modId, *record)) {
        why = QStringLiteral("a folder of the kept files is a link");
        return RecordReading::Refused;
    }
    return RecordReading::Read;
}

QString writeInstallationRecord(const QDir &gameDirectory, const QString &modId,
                                const InstallationRecord &record)
{
    if (!ourFoldersAreReal(gameDirectory, modId))
        return QStringLiteral("A folder of the record is a link.");
    const QDir folder = recordFolder(gameDirectory, modId);
    // Tells whether a failed first write should take the new folder out again.
    const bool madeNow = !folder.exists();
    if (madeNow) {
        if (!folder.mkpath(QStringLiteral(".")))
            return QStringLiteral("The folder of the record could not be made.");
        noteChange();
    }
    const QString error = writeRecordInto(folder, record);
    if (madeNow && !error.isEmpty())
        removeEmptyRecordFolder(gameDirectory, modId);
    return error;
}

void removeEmptyRecordFolder(const QDir &gameDirectory, const QString &modId)
{
    const QDir own(ownFolderPath(gameDirectory));
    // rmdir removes only empty folders, so a record folder or our own folder that still holds
    // anything stays.
    own.rmdir(folderNameOf(modId));
    gameDirectory.rmdir(ownFolderName());
}

namespace {

QString writeRecordInto(const QDir &folder, const InstallationRecord &record)
{
    QJsonArray files;
    for (const RecordedFile &file : record.files)
        files.append(toJson(file));
    const QJsonObject object {
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("ranPatcher"), record.ranPatcher},
        {QStringLiteral("files"), files},
        {QStringLiteral("createdFolders"), QJsonArray::fromStringList(record.createdFolders)}};
    const QString error =
        writeFileDurably(folder.filePath(recordFileName), QJsonDocument(object).toJson());
    if (!error.isEmpty())
        return error;
    // The record's own folder, and ours, must be on the disk with it.
    QDir parent = folder;
    // Syncs our own folder, which holds the record folder's name, and then the game directory,
    // which holds ours. A failed cdUp ends the loop early.
    for (int level = 0; level < 2 && parent.cdUp(); ++level) {
        if (!syncFolder(parent.path()))
            return QStringLiteral("The folder of the record could not be written to the disk.");
    }
    return QString();
}

} // namespace

bool removeInstallationRecord(const QDir &gameDirectory, const QString &modId)
{
    // A leftover from an earlier cut-short removal is cleared first, so that the rename has a free
    // name to move to.
    removeLeftoverOfRecord(gameDirectory, modId);
    // The rename is the one step that takes the record away; what follows only tidies up.
    if (!QDir().rename(recordFolder(gameDirectory, modId).path(),
                       leftoverPath(gameDirectory, modId)))
        return false;
    noteChange();
    removeLeftoverOfRecord(gameDirectory, modId);
    gameDirectory.rmdir(ownFolderName());
    return true;
}

void removeLeftoverOfRecord(const QDir &gameDirectory, const QString &modId)
{
    const QString leftover = leftoverPath(gameDirectory, modId);
    // Deletes only when our own folder and the leftover are real folders rather than links, so
    // removeRecursively is not pointed through a link.
    if (isRealFolderOrAbsent(ownFolderPath(gameDirectory))
        && hasLeftoverOfRecord(gameDirectory, modId) && QDir(leftover).removeRecursively())
        noteChange();
}

bool hasLeftoverOfRecord(const QDir &gameDirectory, const QString &modId)
{
    const QFileInfo leftover(leftoverPath(gameDirectory, modId));
    return leftover.isDir() && !leftover.isSymLink();
}

QStringList recordedModIds(const QDir &gameDirectory)
{
    // Only names of whole lower-case hex pairs can be ids, e.g. "6162" gives "ab". A .removed
    // leftover fails the pattern, and a matching name counts only if it holds a record file.
    static const QRegularExpression hexName(QStringLiteral("^(?:[0-9a-f]{2})+$"));
    QStringList ids;
    const QDir own(ownFolderPath(gameDirectory));
    for (const QString &name : own.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!hexName.match(name).hasMatch())
            continue;
        const QString id = QString::fromUtf8(QByteArray::fromHex(name.toLatin1()));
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
        // The result is not checked: a record that stops part-way through parsing still adds the
        // entries it read.
        readInstallationRecord(gameDirectory, id, &record);
        for (const RecordedFile &file : record.files)
            last = std::max(last, file.lastTouched);
    }
    // Example: if the highest lastTouched in any record is 7, this installation is 8; with no
    // records it is 1.
    return last + 1;
}
