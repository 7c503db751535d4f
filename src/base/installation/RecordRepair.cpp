/*
 * Completes a record left by a cut-short installation from what is on the disk. Files in the kept
 * folder that the record does not name are added as kept and pending. Every pending file is then
 * either dropped, where its planned keep never happened, or given what its path holds now.
 * openInstallationRecord does this only when the record it read has a pending file, or when there
 * is no record but a kept folder exists. Adoption comes first, so that adopted files are completed
 * too.
 */
#include "RecordRepair.h"

#include "base/installation/FileState.h"
#include "base/installation/RecordedPath.h"

#include <QDirIterator>
#include <QSet>

#include <algorithm>

namespace {

bool keptFolderExists(const QDir &gameDirectory, const QString &modId)
{
    return isRealFolder(keptFolderPath(gameDirectory, modId));
}

void adoptKeptFiles(const QDir &gameDirectory, const QString &modId, InstallationRecord *record)
{
    QSet<QString> recorded;
    for (const RecordedFile &file : record->files)
        recorded.insert(file.path);
    const QDir kept(keptFolderPath(gameDirectory, modId));
    // Links are listed, never followed: the walk stays inside the kept folder.
    QDirIterator it(kept.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = kept.relativeFilePath(it.next());
        // Only paths that pass isRecordablePath and that the record does not already name are
        // added, so no path is listed twice.
        if (isRecordablePath(path) && !recorded.contains(path)) {
            RecordedFile file;
            file.path = path;
            file.kept = true;
            file.pending = true;
            record->files.append(file);
        }
    }
}

void completePendingFiles(const QDir &gameDirectory, const QString &modId,
                          InstallationRecord *record)
{
    QList<RecordedFile> files;
    for (RecordedFile file : qAsConst(record->files)) {
        if (file.pending) {
            // A planned keep that never happened: the game's file was not touched.
            if (file.kept && !standsAt(keptFilePath(gameDirectory, modId, file.path)))
                continue;
            // Whatever the path holds now is taken as what the mod left there.
            file.written = fileStateOf(gameDirectory.filePath(file.path));
            file.pending = false;
        }
        files.append(file);
    }
    record->files = files;
}

} // namespace

RecordReading openInstallationRecord(const QDir &gameDirectory, const QString &modId,
                                     InstallationRecord *record, QString *reason)
{
    RecordReading reading = readInstallationRecord(gameDirectory, modId, record, reason);
    // Refused is returned as it is: neither repair condition holds. Missing with a kept folder
    // becomes Read, with an empty head and only the adopted files.
    const bool cutShort = reading == RecordReading::Read
        && std::any_of(record->files.cbegin(), record->files.cend(),
                       [](const RecordedFile &file) { return file.pending; });
    const bool keptWithoutRecord =
        reading == RecordReading::Missing && keptFolderExists(gameDirectory, modId);
    if (!cutShort && !keptWithoutRecord)
        return reading;
    adoptKeptFiles(gameDirectory, modId, record);
    completePendingFiles(gameDirectory, modId, record);
    // The completed record exists only in memory; nothing here saves it.
    return RecordReading::Read;
}

bool hasSomethingToUninstall(const QDir &gameDirectory, const QString &modId)
{
    return hasInstallationRecord(gameDirectory, modId) || keptFolderExists(gameDirectory, modId)
        || hasLeftoverOfRecord(gameDirectory, modId);
}
