/*
 * Writes installation records as JSON by hand and reads them back through QJsonDocument. The
 * writer streams through PieceWriter: the head on the first line, one line for each file with the
 * steps to come merged in as pending, then the created folders, passing every 64 KiB on to the
 * device. Reading checks each value's type and each path with isRecordablePath. recordHeadFromJson
 * reads the first line alone by closing it into an object of its own.
 */
#include "RecordFormat.h"

#include "base/Failure.h"
#include "base/installation/RecordedPath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Records before the first version carry none; they are read as they are. Version 3 added the
// mod's name, version and time of installation to the head.
const int firstVersion = 2;
// Every record is written with this version; reading accepts firstVersion up to it, or a record
// with no version at all.
const int formatVersion = 3;

// JSON's string escapes; everything else goes as UTF-8.
void appendString(QByteArray &out, const QString &text)
{
    static const char hexDigits[] = "0123456789abcdef";
    out += '"';
    // Escaping works on UTF-8 bytes: every byte of a multibyte sequence is 0x80 or above and
    // passes unchanged, so only the quote, backslash and control bytes are escaped.
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendField(QByteArray &out, const char *key, bool value)
{
    out += ", \"";
    out += key;
    out += value ? "\": true" : "\": false";
}

void appendField(QByteArray &out, const char *key, const QString &value)
{
    out += ", \"";
    out += key;
    out += "\": ";
    appendString(out, value);
}

// One line for each file: a record of many files is written without a document tree in memory.
void appendFile(QByteArray &out, const RecordedFile &file)
{
    out += "{\"path\": ";
    appendString(out, file.path);
    appendField(out, "kept", file.kept);
    appendField(out, "written", file.written.text());
    // The touch numbers go as strings of digits, which the reader requires: QJsonDocument holds a
    // number as a double, which would lose digits of a 64-bit value above 2^53.
    appendField(out, "firstTouched", QString::number(file.firstTouched));
    appendField(out, "lastTouched", QString::number(file.lastTouched));
    // Written only when true; the reader takes its absence as false.
    if (file.pending)
        appendField(out, "pending", true);
    out += '}';
}

// Passes what is appended to its piece on to the device every 64 KiB: a record of many files is
// never whole in memory.
class PieceWriter
{
public:
    // The 4096 extra bytes give room to the item that carries the piece past 64 KiB before it is
    // passed on; a longer item still grows the buffer.
    explicit PieceWriter(QIODevice &out) : out(out) { piece.reserve(pieceSize + 4096); }

    // A JSON array, an item a line: opened, added to, closed.
    void open()
    {
        piece += '[';
        empty = true;
    }

    template<typename Item, typename AppendItem> bool add(const Item &item, AppendItem appendItem)
    {
        // Two items A and B in an opened array give "[\nA,\nB" and, after close, "[\nA,\nB]".
        piece += empty ? "\n" : ",\n";
        empty = false;
        appendItem(piece, item);
        // Nothing is written while the piece is below pieceSize; a failed write makes add return
        // false, and every caller stops at once.
        return piece.size() < pieceSize || passOn();
    }

    void close() { piece += ']'; }

    bool passOn()
    {
        // A short write counts as a failure; the piece is emptied either way.
        const bool written = out.write(piece) == piece.size();
        piece.resize(0); // keeps the reserved room
        return written;
    }

    // Public so that writeRecordJson can append the head and the keys between the arrays straight
    // into it.
    QByteArray piece;

private:
    static constexpr int pieceSize = 64 * 1024;
    QIODevice &out;
    // Reset by open, so that the first item of each array gets no leading comma.
    bool empty = true;
};

bool writeFiles(PieceWriter &writer, const InstallationRecord &record, const StepsToCome &toCome)
{
    writer.open();
    for (int i = 0; i < record.files.size(); ++i) {
        // A copy, so that marking it pending leaves the record passed in unchanged.
        RecordedFile file = record.files.at(i);
        // Bits beyond the array's size count as unset: with recorded of size 3 and bit 1 set, only
        // files[1] is marked pending, and its lastTouched becomes the installation number;
        // files[3] onward are written as they are.
        if (i < toCome.recorded.size() && toCome.recorded.testBit(i)) {
            file.pending = true;
            file.lastTouched = toCome.installationNumber;
        }
        if (!writer.add(file, appendFile))
            return false;
    }
    // Added paths follow the recorded ones, each pending, with both touches set to this
    // installation and written left empty.
    for (const auto &[path, kept] : toCome.added) {
        RecordedFile file;
        file.path = path;
        file.kept = kept;
        file.pending = true;
        file.firstTouched = toCome.installationNumber;
        file.lastTouched = toCome.installationNumber;
        if (!writer.add(file, appendFile))
            return false;
    }
    writer.close();
    return true;
}

// Anything but a whole number reads as 0.
bool isKnownVersion(const QJsonValue &version)
{
    // Examples: 2 and 3 are known; 1, 4 and the string "3" are not.
    const int number = version.toInt();
    return number >= firstVersion && number <= formatVersion;
}

// The head's fields, each checked for its type; those an older version did not write stay empty.
bool parseHead(const QJsonObject &object, RecordHead *head)
{
    const QJsonValue ranPatcher = object.value(QLatin1String("ranPatcher"));
    const QJsonValue name = object.value(QLatin1String("displayName"));
    const QJsonValue version = object.value(QLatin1String("installedVersion"));
    const QJsonValue at = object.value(QLatin1String("installedAt"));
    // Absent counts as empty text, so a version 2 head reads with no name, version or time.
    const auto isTextOrAbsent = [](const QJsonValue &value) {
        return value.isString() || value.isUndefined();
    };
    // ranPatcher must be a boolean in every version; its absence makes the head damaged.
    if (!ranPatcher.isBool() || !isTextOrAbsent(name) || !isTextOrAbsent(version)
        || !isTextOrAbsent(at))
        return false;
    head->ranPatcher = ranPatcher.toBool();
    head->displayName = name.toString();
    head->version = version.toString();
    // An empty or unreadable time gives an invalid QDateTime rather than a failure.
    head->installedAt = QDateTime::fromString(at.toString(), Qt::ISODate).toUTC();
    return true;
}

// Reads a record from JSON, every value checked for its type; false at the first that is not
// what a record holds.
bool damaged(QString *reason)
{
    return failBecause(reason, QCoreApplication::translate("RecordFormat", "it is damaged"));
}

class RecordParser
{
public:
    explicit RecordParser(const QJsonObject &object) : object(object) { }

    bool parse(InstallationRecord *record, QString *reason)
    {
        const QJsonValue version = object.value(QLatin1String("version"));
        // A record without a version is read as it is; a version that is present but out of range,
        // or not a whole number, refuses the record.
        if (!version.isUndefined() && !isKnownVersion(version))
            return failBecause(
                reason,
                QCoreApplication::translate(
                    "RecordFormat", "it was written in a format this version does not know"));
        // Only a versioned record may carry pending: in one without a version the field makes the
        // file, and so the record, damaged.
        const bool versioned = !version.isUndefined();
        const QJsonValue files = object.value(QLatin1String("files"));
        const QJsonValue folders = object.value(QLatin1String("createdFolders"));
        if (!parseHead(object, &record->head) || !files.isArray() || !folders.isArray())
            return damaged(reason);
        for (const QJsonValue &value : files.toArray()) {
            RecordedFile file;
            if (!value.isObject() || !parseFile(value.toObject(), versioned, &file))
                return damaged(reason);
            record->files.append(file);
        }
        for (const QJsonValue &value : folders.toArray()) {
            // Created folders pass the same path check as files; one that fails refuses the whole
            // record.
            if (!value.isString() || !isRecordablePath(value.toString()))
                return damaged(reason);
            record->createdFolders.append(value.toString());
        }
        return true;
    }

private:
    // Example: "42" gives 42; the JSON number 42, "4x" and a value beyond 64 bits all fail.
    static bool parseNumber(const QJsonValue &value, qint64 *number)
    {
        bool ok = false;
        *number = value.toString().toLongLong(&ok);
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
        file->written = FileState::fromText(written.toString());
        file->pending = pending.toBool();
        // A missing touch number is undefined, not a string, so the file is refused.
        return parseNumber(object.value(QLatin1String("firstTouched")), &file->firstTouched)
            && parseNumber(object.value(QLatin1String("lastTouched")), &file->lastTouched);
    }

    const QJsonObject object;
};

} // namespace

bool writeRecordJson(QIODevice &out, const InstallationRecord &record, const StepsToCome &toCome)
{
    PieceWriter writer(out);
    // The head on the first line, alone: it reads without the files.
    const RecordHead &head = record.head;
    // The first line ends with the comma written before "files", which recordHeadFromJson drops
    // before closing the object.
    writer.piece += "{\"version\": " + QByteArray::number(formatVersion);
    appendField(writer.piece, "ranPatcher", head.ranPatcher);
    appendField(writer.piece, "displayName", head.displayName);
    appendField(writer.piece, "installedVersion", head.version);
    // An invalid time writes an empty string, which reads back as invalid.
    appendField(writer.piece, "installedAt", head.installedAt.toUTC().toString(Qt::ISODate));
    writer.piece += ",\n\"files\": ";
    if (!writeFiles(writer, record, toCome))
        return false;
    writer.piece += ",\n\"createdFolders\": ";
    writer.open();
    for (const QString &folder : record.createdFolders) {
        if (!writer.add(folder, appendString))
            return false;
    }
    writer.close();
    writer.piece += "}\n";
    // The last piece is passed on here however small it is.
    return writer.passOn();
}

bool recordFromJson(const QByteArray &json, InstallationRecord *record, QString *reason)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    *record = InstallationRecord();
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return damaged(reason);
    return RecordParser(document.object()).parse(record, reason);
}

bool recordHeadFromJson(const QByteArray &firstLine, RecordHead *head)
{
    QByteArray object = firstLine.trimmed();
    // Example: the line {"version": 3, "ranPatcher": false, … , "installedAt": "…", loses its
    // comma here and is closed with "}". A record written as one document with its files first
    // does not give such a line, so it fails to parse or lacks a known version.
    if (object.endsWith(','))
        object.chop(1);
    object += '}';
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(object, &error);
    *head = RecordHead();
    // Unlike recordFromJson, a head without a version is refused here.
    return error.error == QJsonParseError::NoError && document.isObject()
        && isKnownVersion(document.object().value(QLatin1String("version")))
        && parseHead(document.object(), head);
}
