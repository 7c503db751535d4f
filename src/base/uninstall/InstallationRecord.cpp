#include "InstallationRecord.h"

#include "base/files/OwnFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString recordFileName = QStringLiteral("record.json");

// Mod ids come from the network: as folder names they are spelt in hexadecimal.
QString folderNameOf(const QString &modId)
{
    return QString::fromLatin1(modId.toUtf8().toHex());
}

QJsonObject toJson(const RecordedFile &file)
{
    return QJsonObject {{QStringLiteral("path"), file.path},
                        {QStringLiteral("kept"), file.kept},
                        {QStringLiteral("written"), file.written},
                        {QStringLiteral("firstTouched"), QString::number(file.firstTouched)},
                        {QStringLiteral("lastTouched"), QString::number(file.lastTouched)}};
}

RecordedFile fileFromJson(const QJsonObject &object)
{
    RecordedFile file;
    file.path = object.value(QLatin1String("path")).toString();
    file.kept = object.value(QLatin1String("kept")).toBool();
    file.written = object.value(QLatin1String("written")).toString();
    file.firstTouched = object.value(QLatin1String("firstTouched")).toString().toLongLong();
    file.lastTouched = object.value(QLatin1String("lastTouched")).toString().toLongLong();
    return file;
}

} // namespace

QDir recordFolder(const QDir &gameDirectory, const QString &modId)
{
    return QDir(gameDirectory.filePath(ownFolderName() + QLatin1Char('/') + folderNameOf(modId)));
}

QString keptFilePath(const QDir &gameDirectory, const QString &modId, const QString &path)
{
    return recordFolder(gameDirectory, modId).filePath(QStringLiteral("kept/") + path);
}

bool hasInstallationRecord(const QDir &gameDirectory, const QString &modId)
{
    return QFileInfo(recordFolder(gameDirectory, modId).filePath(recordFileName)).isFile();
}

bool readInstallationRecord(const QDir &gameDirectory, const QString &modId,
                            InstallationRecord *record)
{
    QFile file(recordFolder(gameDirectory, modId).filePath(recordFileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    *record = InstallationRecord();
    record->ranPatcher = object.value(QLatin1String("ranPatcher")).toBool();
    for (const QJsonValue &value : object.value(QLatin1String("files")).toArray())
        record->files.append(fileFromJson(value.toObject()));
    for (const QJsonValue &value : object.value(QLatin1String("createdFolders")).toArray())
        record->createdFolders.append(value.toString());
    return true;
}

bool writeInstallationRecord(const QDir &gameDirectory, const QString &modId,
                             const InstallationRecord &record)
{
    const QDir folder = recordFolder(gameDirectory, modId);
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
    QJsonArray files;
    for (const RecordedFile &file : record.files)
        files.append(toJson(file));
    const QJsonObject object {
        {QStringLiteral("ranPatcher"), record.ranPatcher},
        {QStringLiteral("files"), files},
        {QStringLiteral("createdFolders"), QJsonArray::fromStringList(record.createdFolders)}};
    QSaveFile file(folder.filePath(recordFileName));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson()) >= 0
        && file.commit();
}

bool removeInstallationRecord(const QDir &gameDirectory, const QString &modId)
{
    if (!recordFolder(gameDirectory, modId).removeRecursively())
        return false;
    gameDirectory.rmdir(ownFolderName());
    return true;
}

QStringList recordedModIds(const QDir &gameDirectory)
{
    QStringList ids;
    const QDir own(gameDirectory.filePath(ownFolderName()));
    for (const QString &name : own.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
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
        readInstallationRecord(gameDirectory, id, &record);
        for (const RecordedFile &file : record.files)
            last = std::max(last, file.lastTouched);
    }
    return last + 1;
}
