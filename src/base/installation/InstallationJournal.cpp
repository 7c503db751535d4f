/*
 * Keeps a mod's installation record in step with each file change. open reads the record and
 * numbers this installation; plan marks each path as planned, kept or not, and saves before
 * anything changes; beforeChanging makes the entry and keeps the original; changed stores the new
 * state or takes back an entry made now. entryIndex maps each path to its position in record.files
 * or to a negative planned mark.
 */
#include "InstallationJournal.h"

#include "base/Failure.h"
#include "base/installation/FileState.h"
#include "base/installation/KeptFile.h"
#include "base/installation/RecordRepair.h"
#include "base/installation/RecordedPath.h"
#include "base/records/VisibleText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

InstallationJournal::InstallationJournal(const QDir &gameDirectory, const QString &modId)
    : gameDirectory(gameDirectory), modId(modId)
{
}

bool InstallationJournal::open(QString *reason)
{
    // One more than the highest lastTouched of every mod's record, so an entry made now is told
    // apart by its firstTouched.
    installationNumber = nextInstallationNumber(gameDirectory);
    record = InstallationRecord();
    if (openInstallationRecord(gameDirectory, modId, &record, reason) == RecordReading::Refused)
        return false;
    removeLeftoverOfRecord(gameDirectory, modId);
    reindex();
    return true;
}

bool InstallationJournal::plan(const QStringList &paths, const QStringList &newFolders,
                               const RecordHead &head, QString *reason)
{
    // Checked before anything is added, so a refused plan leaves the index and record as they
    // were.
    for (const QString &path : paths + newFolders) {
        if (!isRecordablePath(path))
            return failBecause(reason,
                               QCoreApplication::translate("InstallationJournal",
                                                           "The path \"%1\" cannot be recorded.")
                                   .arg(path));
    }
    for (const QString &path : paths) {
        // A path already recorded or planned keeps the state it was first given.
        if (!entryIndex.contains(path)) {
            // Kept when anything stands at the path now, a dangling link included, or a kept copy
            // already stands for it.
            const bool kept = standsAt(gameDirectory.filePath(path))
                || standsAt(keptFilePath(gameDirectory, modId, path));
            entryIndex.insert(path, kept ? plannedKept : plannedNotKept);
        }
    }
    for (const QString &folder : newFolders) {
        if (!record.createdFolders.contains(folder))
            record.createdFolders.append(folder);
    }
    // The record names the mod as its last installation did; a patcher that ran once stays run.
    const bool ranPatcher = record.head.ranPatcher || head.ranPatcher;
    record.head = head;
    record.head.ranPatcher = ranPatcher;
    return save(paths, reason);
}

bool InstallationJournal::save(const QStringList &stillToCome, QString *reason)
{
    StepsToCome toCome;
    toCome.installationNumber = installationNumber;
    // One bit per recorded entry: a set bit marks that entry's path as still to come.
    toCome.recorded.resize(record.files.size());
    QSet<QString> added;
    for (const QString &path : stillToCome) {
        // A path neither recorded nor planned counts as planned and not kept, and is named among
        // the added ones.
        const int index = entryIndex.value(path, plannedNotKept);
        if (index >= 0) {
            toCome.recorded.setBit(index);
        } else if (!added.contains(path)) {
            added.insert(path);
            toCome.added.append({path, index == plannedKept});
        }
    }
    return writeInstallationRecord(gameDirectory, modId, record, reason, toCome);
}

bool InstallationJournal::beforeChanging(const QString &path, QString *reason)
{
    // Turned into the relative form the index and record use.
    const QString relative = gameDirectory.relativeFilePath(path);
    // Only what the record on the disk already names may change.
    const auto found = entryIndex.find(relative);
    if (found == entryIndex.end())
        return failBecause(reason,
                           QCoreApplication::translate("InstallationJournal",
                                                       "%1 is not in the installation's record.")
                               .arg(visibleText(relative)));
    // First change of a planned path: the entry is appended, its index replaced by its position,
    // and both touch numbers set to this installation.
    if (*found < 0) {
        RecordedFile file;
        // The planned name is kept for good, not a copy per file: a plan may name 100,000.
        file.path = found.key();
        file.kept = *found == plannedKept;
        file.firstTouched = installationNumber;
        file.lastTouched = installationNumber;
        *found = record.files.size();
        record.files.append(file);
    }
    const RecordedFile &entry = record.files.at(*found);
    QString keepError;
    // A failed keep drops an entry made now, so the path goes back to planned; an older entry
    // stays.
    if (entry.kept && !keepFile(path, keptFilePath(gameDirectory, modId, relative), &keepError)) {
        if (madeNow(entry))
            drop(relative);
        return failBecause(reason,
                           QCoreApplication::translate("InstallationJournal",
                                                       "Could not keep the original of %1 for "
                                                       "Uninstall: %2.")
                               .arg(visibleText(relative), keepError));
    }
    return true;
}

void InstallationJournal::changed(const QString &path, bool succeeded)
{
    const QString relative = gameDirectory.relativeFilePath(path);
    RecordedFile *entry = entryFor(relative);
    if (!entry)
        return;
    // A failed change with the file still standing means nothing was written; a failure that left
    // nothing at the path is recorded as empty below.
    if (!succeeded && standsAt(path)) {
        // Nothing changed: a first keep is taken back, so that no kept file shares its data with
        // the live one.
        if (madeNow(*entry) && entry->written.isEmpty()) {
            if (entry->kept)
                undoKeep(path, keptFilePath(gameDirectory, modId, relative));
            drop(relative);
        }
        return;
    }
    // Read again from the disk rather than assumed from the step.
    entry->written = fileStateOf(path);
    entry->lastTouched = installationNumber;
}

RecordedFile *InstallationJournal::entryFor(const QString &relativePath)
{
    const int index = entryIndex.value(relativePath, plannedNotKept);
    return index < 0 ? nullptr : &record.files[index];
}

bool InstallationJournal::madeNow(const RecordedFile &entry) const
{
    // Numbers grow with each installation into the game directory: no earlier one has this one.
    return entry.firstTouched == installationNumber;
}

void InstallationJournal::drop(const QString &relativePath)
{
    // Only an entry made now is dropped, so its path goes back to being planned.
    const auto found = entryIndex.find(relativePath);
    if (found == entryIndex.end() || *found < 0)
        return;
    const int position = *found;
    *found = record.files.at(position).kept ? plannedKept : plannedNotKept;
    record.files.removeAt(position);
    // Removing shifts later entries down one: removing position 2 of 5 turns indexes 3 and 4 into
    // 2 and 3.
    for (int &index : entryIndex) {
        if (index > position)
            --index;
    }
}

void InstallationJournal::reindex()
{
    entryIndex.clear();
    for (int i = 0; i < record.files.size(); ++i)
        entryIndex.insert(record.files.at(i).path, i);
}
