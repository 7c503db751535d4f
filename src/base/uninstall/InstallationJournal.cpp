/*
 * Keeps an installation record in step with a mod's changes to the game directory, writing ahead.
 * open() loads the record and numbers this installation above all others, and plan() saves every
 * path the installation may touch as pending before anything changes. Each change is then
 * bracketed by beforeChanging(), which adds the entry and keeps the original, and changed(), which
 * records the digest left behind or takes a failed first change back. entryIndex maps paths to
 * positions in record.files and is rebuilt whenever an entry is removed.
 */
#include "InstallationJournal.h"

#include "base/uninstall/FileState.h"
#include "base/uninstall/KeptFile.h"
#include "base/uninstall/RecordRepair.h"
#include "base/uninstall/RecordedPath.h"

#include <QFileInfo>

InstallationJournal::InstallationJournal(const QDir &gameDirectory, const QString &modId)
    : gameDirectory(gameDirectory), modId(modId)
{
}

bool InstallationJournal::open(QString *reason)
{
    installationNumber = nextInstallationNumber(gameDirectory);
    record = InstallationRecord();
    // A missing record is not a failure: the journal goes on from the empty record set just
    // before.
    if (openInstallationRecord(gameDirectory, modId, &record, reason) == RecordReading::Refused)
        return false;
    // A removal that was cut short leaves a folder beside the record; it is cleared before this
    // installation keeps anything.
    removeLeftoverOfRecord(gameDirectory, modId);
    reindex();
    return true;
}

QString InstallationJournal::plan(const QStringList &paths, const QStringList &newFolders,
                                  bool ranPatcher)
{
    for (const QString &path : paths) {
        if (!isRecordablePath(path))
            return QStringLiteral("The path \"%1\" cannot be recorded.").arg(path);
        // Whether a path's original must be kept is settled once, at its first plan, and only for
        // paths the record does not name yet. Anything standing in the game directory, or already
        // in the kept folder, counts as an original.
        if (!entryFor(path) && !plannedKeep.contains(path)) {
            plannedKeep.insert(path,
                               standsAt(gameDirectory.filePath(path))
                                   || standsAt(keptFilePath(gameDirectory, modId, path)));
        }
    }
    for (const QString &folder : newFolders) {
        if (!isRecordablePath(folder))
            return QStringLiteral("The path \"%1\" cannot be recorded.").arg(folder);
        if (!record.createdFolders.contains(folder))
            record.createdFolders.append(folder);
    }
    // Once any installation has run the patcher, the flag stays set.
    record.ranPatcher = record.ranPatcher || ranPatcher;
    return save(paths);
}

// Writes a copy of the record in which every path still to come is marked pending and stamped with
// this installation's number. The record in memory is left alone, so planned paths gain entries
// only when beforeChanging reaches them.
QString InstallationJournal::save(const QStringList &stillToCome)
{
    InstallationRecord written = record;
    QHash<QString, int> index = entryIndex;
    for (const QString &path : stillToCome) {
        const auto found = index.constFind(path);
        RecordedFile *file = found == index.cend() ? nullptr : &written.files[*found];
        if (!file) {
            index.insert(path, written.files.size());
            written.files.append(RecordedFile());
            file = &written.files.last();
            file->path = path;
            file->kept = plannedKeep.value(path);
            file->firstTouched = installationNumber;
        }
        file->pending = true;
        file->lastTouched = installationNumber;
    }
    return writeInstallationRecord(gameDirectory, modId, written);
}

bool InstallationJournal::beforeChanging(const QString &path)
{
    QString relative = gameDirectory.relativeFilePath(path);
    RecordedFile *entry = entryFor(relative);
    if (!entry) {
        // Only what the record on the disk already names may change.
        const auto planned = plannedKeep.constFind(relative);
        if (planned == plannedKeep.cend())
            return false;
        // The planned name is kept for good, not a copy per file: a plan may name 100,000.
        relative = planned.key();
        RecordedFile file;
        file.path = relative;
        file.kept = planned.value();
        file.firstTouched = installationNumber;
        file.lastTouched = installationNumber;
        entryIndex.insert(relative, record.files.size());
        record.files.append(file);
        madeNow.insert(relative);
        entry = &record.files.last();
    }
    // If the original cannot be kept, the change is refused; only an entry this installation made
    // is dropped, and an entry read from the disk stays.
    if (entry->kept && !keepFile(path, keptFilePath(gameDirectory, modId, relative))) {
        if (madeNow.contains(relative))
            drop(relative);
        return false;
    }
    return true;
}

void InstallationJournal::changed(const QString &path, bool succeeded)
{
    const QString relative = gameDirectory.relativeFilePath(path);
    RecordedFile *entry = entryFor(relative);
    if (!entry)
        return;
    // A failed change after which nothing stands at the path falls through and records the empty
    // state.
    if (!succeeded && standsAt(path)) {
        // Nothing changed: a first keep is taken back, so that no kept file shares its data with
        // the live one.
        if (madeNow.contains(relative) && entry->written.isEmpty()) {
            if (entry->kept)
                undoKeep(path, keptFilePath(gameDirectory, modId, relative));
            drop(relative);
        }
        return;
    }
    entry->written = fileStateOf(path);
    entry->lastTouched = installationNumber;
}

RecordedFile *InstallationJournal::entryFor(const QString &relativePath)
{
    const auto found = entryIndex.constFind(relativePath);
    return found == entryIndex.cend() ? nullptr : &record.files[*found];
}

void InstallationJournal::drop(const QString &relativePath)
{
    const auto found = entryIndex.constFind(relativePath);
    if (found == entryIndex.cend())
        return;
    // Removing shifts the position of every later entry, so the whole index is rebuilt.
    record.files.removeAt(*found);
    madeNow.remove(relativePath);
    reindex();
}

void InstallationJournal::reindex()
{
    entryIndex.clear();
    for (int i = 0; i < record.files.size(); ++i)
        entryIndex.insert(record.files.at(i).path, i);
}
