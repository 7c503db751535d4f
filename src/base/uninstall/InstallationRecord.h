#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

// One path of the game directory that an installation wrote or removed.
struct RecordedFile
{
    QString path; // relative to the game directory, with "/"
    bool kept = false; // what stood there before the mod first came is kept in the record's folder
    QString written; // SHA-256 of what the mod left there; empty when it left nothing there
    // Planned, and perhaps changed, by an installation that has not finished: what it wrote is
    // not known yet, and whether the original is kept is told by the kept folder.
    bool pending = false;
    // Which installation into this game directory first and last touched the path: orders the
    // mods that wrote the same path.
    qint64 firstTouched = 0;
    qint64 lastTouched = 0;
};

// What installing one mod did to one game directory, kept on this machine inside our own folder
// of that directory, so that it goes wherever the game's files go and the originals can be kept
// there by hard link on the same file system. Written ahead: it names every path before the path
// is changed.
struct InstallationRecord
{
    bool ranPatcher = false;
    QList<RecordedFile> files;
    QStringList createdFolders; // relative, in the order they were made
};

QDir recordFolder(const QDir &gameDirectory, const QString &modId);
QString keptFolderPath(const QDir &gameDirectory, const QString &modId);
// Where the earlier content of a recorded path is kept.
QString keptFilePath(const QDir &gameDirectory, const QString &modId, const QString &path);

bool hasInstallationRecord(const QDir &gameDirectory, const QString &modId);

enum class RecordReading { Missing, Read, Refused };
// A record that is damaged or not ours to follow (a path that would lead elsewhere, a folder of
// ours that is a link) is refused with the reason.
RecordReading readInstallationRecord(const QDir &gameDirectory, const QString &modId,
                                     InstallationRecord *record, QString *reason = nullptr);
// Saved durably; the reason it failed, or an empty string.
QString writeInstallationRecord(const QDir &gameDirectory, const QString &modId,
                                const InstallationRecord &record);
// Removes the record with its kept files, and our own folder once it holds nothing more. The
// record goes first, in one step, so that no kept file is ever left under a record.
bool removeInstallationRecord(const QDir &gameDirectory, const QString &modId);
// The record's folder, and ours, where they hold nothing (a first save that failed or was cut
// short).
void removeEmptyRecordFolder(const QDir &gameDirectory, const QString &modId);
// What an earlier removal of the record left when it was cut short.
void removeLeftoverOfRecord(const QDir &gameDirectory, const QString &modId);
bool hasLeftoverOfRecord(const QDir &gameDirectory, const QString &modId);

// The ids of every mod with a record in the game directory.
QStringList recordedModIds(const QDir &gameDirectory);

// The number of an installation starting now: above every number the records hold.
qint64 nextInstallationNumber(const QDir &gameDirectory);
