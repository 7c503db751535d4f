/*
 * Turns an installation record into JSON text and back without touching the disk. recordToJson
 * writes the current format version with every entry. recordFromJson parses the bytes, resets the
 * record and hands the object to RecordParser, which checks the type of every value.
 */
#include "RecordFormat.h"

#include "base/uninstall/RecordedPath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Records before this one carry no version; they are read as they are.
const int formatVersion = 2;

QJsonObject toJson(const RecordedFile &file)
{
    // Touch numbers go out as decimal strings, e.g. 12 as "12", which parseNumber reads back
    // exactly even past the 53 bits a JSON double holds.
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
        const QJsonValue version = object.value(QLatin1String("version"));
        // A version of any value but the number 2, even "2" given as a string, is refused as
        // unknown.
        if (!version.isUndefined() && version != QJsonValue(formatVersion)) {
            *reason = QStringLiteral("it was written in a format this version does not know");
            return false;
        }
        const bool versioned = !version.isUndefined();
        const QJsonValue ranPatcher = object.value(QLatin1String("ranPatcher"));
        const QJsonValue files = object.value(QLatin1String("files"));
        const QJsonValue folders = object.value(QLatin1String("createdFolders"));
        if (!ranPatcher.isBool() || !files.isArray() || !folders.isArray())
            return damaged(reason);
        record->ranPatcher = ranPatcher.toBool();
        for (const QJsonValue &value : files.toArray()) {
            RecordedFile file;
            // An entry that is not an object, or that fails parseFile, ends the parse as damage;
            // the entries before it remain in record.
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
        // Example: the string "42" gives 42 and true, while the number 42 or the string "4x" gives
        // false.
        return value.isString() && ok;
    }

    static bool parseFile(const QJsonObject &object, bool versioned, RecordedFile *file)
    {
        const QJsonValue path = object.value(QLatin1String("path"));
        const QJsonValue kept = object.value(QLatin1String("kept"));
        const QJsonValue written = object.value(QLatin1String("written"));
        const QJsonValue pending = object.value(QLatin1String("pending"));
        // pending may be absent in any record; when present it must be a boolean, and the record
        // must carry a version.
        if (!path.isString() || !isRecordablePath(path.toString()) || !kept.isBool()
            || !written.isString() || !(pending.isUndefined() || (versioned && pending.isBool())))
            return false;
        file->path = path.toString();
        file->kept = kept.toBool();
        file->written = written.toString();
        // An absent pending reads as false.
        file->pending = pending.toBool();
        return parseNumber(object.value(QLatin1String("firstTouched")), &file->firstTouched)
            && parseNumber(object.value(QLatin1String("lastTouched")), &file->lastTouched);
    }

    const QJsonObject object;
};

} // namespace

QByteArray recordToJson(const InstallationRecord &record)
{
    QJsonArray files;
    for (const RecordedFile &file : record.files)
        files.append(toJson(file));
    const QJsonObject object {
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("ranPatcher"), record.ranPatcher},
        {QStringLiteral("files"), files},
        {QStringLiteral("createdFolders"), QJsonArray::fromStringList(record.createdFolders)}};
    // QJsonDocument::toJson produces indented UTF-8 text.
    return QJsonDocument(object).toJson();
}

bool recordFromJson(const QByteArray &json, InstallationRecord *record, QString *reason)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    *record = InstallationRecord();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *reason = QStringLiteral("it is damaged");
        return false;
    }
    return RecordParser(document.object()).parse(record, reason);
}
