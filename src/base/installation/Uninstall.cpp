#include "Uninstall.h"

#include "base/Failure.h"
#include "base/files/ChangeObserver.h"
#include "base/installation/FileState.h"
#include "base/installation/InstallationRecord.h"
#include "base/installation/KeptFile.h"
#include "base/installation/RecordRepair.h"
#include "base/installation/RecordedPath.h"
#include "base/installation/StagingFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

struct UninstallOutcome
{
    bool succeeded = false;
    QString error;
    QStringList leftAsTheyAre;
};

// Every step can be cut short and run again: a path already put back, handed over or removed
// counts as done, so a second run finishes what the first began.
class Uninstaller
{
public:
    Uninstaller(const QDir &gameDirectory, const QString &modId)
        : gameDirectory(gameDirectory), modId(modId)
    {
        for (const QString &id : recordedModIds(gameDirectory)) {
            InstallationRecord other;
            if (id != modId
                && openInstallationRecord(gameDirectory, id, &other) == RecordReading::Read)
                others.insert(id, other);
        }
    }

    UninstallOutcome run()
    {
        // What an installation cut short left in our folder goes with the rest of it.
        removeStagingLeftovers(gameDirectory);
        InstallationRecord record;
        QString reason;
        switch (openInstallationRecord(gameDirectory, modId, &record, &reason)) {
        case RecordReading::Refused:
            return failure(
                QCoreApplication::translate("Uninstall",
                                            "The record of this mod cannot be used: %1. Nothing "
                                            "was changed.")
                    .arg(reason));
        case RecordReading::Missing: {
            // A run cut short after the record went: only its leftover remains.
            const bool leftover = hasLeftoverOfRecord(gameDirectory, modId);
            removeLeftoverOfRecord(gameDirectory, modId);
            removeEmptyRecordFolder(gameDirectory, modId);
            if (!leftover)
                return failure(QCoreApplication::translate(
                    "Uninstall", "No record of installing this mod was found."));
            outcome.succeeded = true;
            return outcome;
        }
        case RecordReading::Read:
            break;
        }
        while (!record.files.isEmpty()) {
            if (!takeBack(record.files.first()))
                return failureKeeping(record);
            record.files.removeFirst();
        }
        removeFolders(record.createdFolders);
        if (!removeInstallationRecord(gameDirectory, modId))
            return failure(QCoreApplication::translate("Uninstall",
                                                       "Could not remove the record of this mod."));
        outcome.succeeded = true;
        return outcome;
    }

private:
    UninstallOutcome failure(const QString &error)
    {
        outcome.error = error;
        return outcome;
    }

    UninstallOutcome failureKeeping(const InstallationRecord &record)
    {
        writeInstallationRecord(gameDirectory, modId, record);
        return outcome;
    }

    bool fail(const QString &what, const QString &path)
    {
        outcome.error = what.arg(path);
        return false;
    }

    bool takeBack(const RecordedFile &entry)
    {
        const QString path = gameDirectory.filePath(entry.path);
        const QString kept = keptFilePath(gameDirectory, modId, entry.path);
        if (entry.kept && (isSameFile(kept, path) || wasHandedOver(entry)))
            return true;
        if (RecordedFile *above = laterWriterOver(entry))
            return handOver(entry, above);
        // A folder on the way that the player has since made a link would take the change out of
        // the game directory: the player is to put it back first.
        if (liesBehindLink(gameDirectory.path(), entry.path, &checkedFolders))
            return fail(
                QCoreApplication::translate("Uninstall",
                                            "Could not take back \"%1\": a folder on its way "
                                            "in the game directory is a link."),
                entry.path);
        const FileState now = fileStateOf(path);
        if (entry.kept && !standsAt(kept)) {
            // Handed over before, or its original is lost: then it cannot come back.
            return now != entry.written
                || fail(QCoreApplication::translate("Uninstall", "Could not put back \"%1\"."),
                        entry.path);
        }
        if (now != entry.written) {
            // Put back by a copy, or removed, by a run cut short; else changed since.
            const bool putBackBefore =
                entry.kept ? putsBackByCopy(kept, path) && now == fileStateOf(kept) : now.isEmpty();
            if (!putBackBefore)
                outcome.leftAsTheyAre.append(entry.path);
            return true;
        }
        if (entry.kept)
            return putBack(kept, path)
                || fail(QCoreApplication::translate("Uninstall", "Could not put back \"%1\"."),
                        entry.path);
        if (entry.written.isEmpty())
            return true;
        if (!QFile::remove(path))
            return fail(QCoreApplication::translate("Uninstall", "Could not remove \"%1\"."),
                        entry.path);
        noteChange();
        return true;
    }

    // The earliest mod that came after this one on the path, found there what this one wrote and
    // was not written over by this one again.
    RecordedFile *laterWriterOver(const RecordedFile &entry)
    {
        RecordedFile *found = nullptr;
        for (auto other = others.begin(); other != others.end(); ++other) {
            for (RecordedFile &candidate : other->files) {
                if (candidate.path != entry.path || candidate.firstTouched <= entry.firstTouched
                    || candidate.lastTouched < entry.lastTouched
                    || (found && candidate.firstTouched >= found->firstTouched))
                    continue;
                if (stateBefore(other.key(), candidate) == entry.written) {
                    found = &candidate;
                    aboveId = other.key();
                }
            }
        }
        return found;
    }

    // Whether another mod's kept file for the path is this one's kept original.
    bool wasHandedOver(const RecordedFile &entry) const
    {
        const QString kept = keptFilePath(gameDirectory, modId, entry.path);
        for (auto other = others.cbegin(); other != others.cend(); ++other) {
            for (const RecordedFile &candidate : other->files) {
                if (candidate.path == entry.path && candidate.kept
                    && isSameFile(kept, keptFilePath(gameDirectory, other.key(), entry.path)))
                    return true;
            }
        }
        return false;
    }

    FileState stateBefore(const QString &id, const RecordedFile &entry) const
    {
        return entry.kept ? fileStateOf(keptFilePath(gameDirectory, id, entry.path)) : FileState();
    }

    // What this mod found on the path becomes what the later one found. The later record names
    // its kept file before the file comes or goes.
    bool handOver(const RecordedFile &entry, RecordedFile *above)
    {
        const QString aboveKept = keptFilePath(gameDirectory, aboveId, entry.path);
        if (above->kept != entry.kept) {
            above->kept = entry.kept;
            if (!writeInstallationRecord(gameDirectory, aboveId, others[aboveId]))
                return fail(QCoreApplication::translate("Uninstall",
                                                        "Could not record \"%1\" for another mod."),
                            entry.path);
        }
        if (entry.kept) {
            return putBack(keptFilePath(gameDirectory, modId, entry.path), aboveKept)
                || fail(QCoreApplication::translate("Uninstall",
                                                    "Could not keep \"%1\" for another mod."),
                        entry.path);
        }
        if (standsAt(aboveKept)) {
            if (!QFile::remove(aboveKept))
                return fail(
                    QCoreApplication::translate("Uninstall", "Could not remove the kept \"%1\"."),
                    entry.path);
            noteChange();
        }
        return true;
    }

    // Deepest first. A folder that still holds another mod's files goes to that mod's record.
    void removeFolders(QStringList folders)
    {
        std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
            return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
        });
        for (const QString &folder : folders) {
            if (!isRealFolder(gameDirectory.filePath(folder))
                || liesBehindLink(gameDirectory.path(), folder, &checkedFolders))
                continue;
            if (gameDirectory.rmdir(folder)) {
                noteChange();
                continue;
            }
            for (auto other = others.begin(); other != others.end(); ++other) {
                if (holdsPathUnder(*other, folder) && !other->createdFolders.contains(folder)) {
                    other->createdFolders.append(folder);
                    writeInstallationRecord(gameDirectory, other.key(), *other);
                }
            }
        }
    }

    static bool holdsPathUnder(const InstallationRecord &record, const QString &folder)
    {
        const QString prefix = folder + QLatin1Char('/');
        return std::any_of(
                   record.files.cbegin(), record.files.cend(),
                   [&prefix](const RecordedFile &file) { return file.path.startsWith(prefix); })
            || std::any_of(record.createdFolders.cbegin(), record.createdFolders.cend(),
                           [&prefix](const QString &path) { return path.startsWith(prefix); });
    }

    QDir gameDirectory;
    QString modId;
    QMap<QString, InstallationRecord> others;
    QString aboveId;
    QSet<QString> checkedFolders; // found not to be links
    UninstallOutcome outcome;
};

} // namespace

bool uninstallRecordedMod(const QDir &gameDirectory, const QString &modId, QString *reason,
                          QStringList *leftAsTheyAre)
{
    const UninstallOutcome outcome = Uninstaller(gameDirectory, modId).run();
    if (leftAsTheyAre)
        *leftAsTheyAre = outcome.leftAsTheyAre;
    return outcome.succeeded || failBecause(reason, outcome.error);
}
