/*
 * Uninstalls one mod by walking its installation record file by file, then removing the folders it
 * made and finally the record itself. Each file is handed to a later mod that wrote over it, left
 * alone if it changed since, restored from the copy kept aside, or removed. The other mods'
 * records are read once, up front, because hand-overs and folder clean-up rewrite them. Files are
 * taken from the front of the record, so after a failure the saved record lists the failing file
 * and those after it.
 */
#include "Uninstall.h"

#include "base/uninstall/FileState.h"
#include "base/uninstall/InstallationRecord.h"
#include "base/uninstall/KeptFile.h"

#include <QFile>
#include <QMap>

#include <algorithm>

namespace {

class Uninstaller
{
public:
    // The read records of every other mod are kept for the whole run.
    Uninstaller(const QDir &gameDirectory, const QString &modId)
        : gameDirectory(gameDirectory), modId(modId)
    {
        for (const QString &id : recordedModIds(gameDirectory)) {
            if (id != modId)
                readInstallationRecord(gameDirectory, id, &others[id]);
        }
    }

    UninstallOutcome run()
    {
        InstallationRecord record;
        if (!readInstallationRecord(gameDirectory, modId, &record))
            return failure(QStringLiteral("No record of installing this mod was found."));
        while (!record.files.isEmpty()) {
            // fail() has set the error; the record saved holds this file and all after it, so
            // files already taken back are not tried again.
            if (!takeBack(record.files.first()))
                return failureKeeping(record);
            // Dropped only after success.
            record.files.removeFirst();
        }
        // After the files, which are what emptied them.
        removeFolders(record.createdFolders);
        if (!removeInstallationRecord(gameDirectory, modId))
            return failure(QStringLiteral("Could not remove the record of this mod."));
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
        if (RecordedFile *above = laterWriterOver(entry))
            return handOver(entry, above);
        const QString path = gameDirectory.filePath(entry.path);
        // Changed since this mod wrote it: untouched, only reported, and the walk goes on.
        if (fileStateOf(path) != entry.written) {
            outcome.leftAsTheyAre.append(entry.path);
            return true;
        }
        // The file found at install was kept aside; moving it back restores it.
        if (entry.kept) {
            return moveFileOver(keptFilePath(gameDirectory, modId, entry.path), path)
                || fail(QStringLiteral("Could not put back \"%1\"."), entry.path);
        }
        // An empty written state, matched by the current one, leaves nothing to remove.
        return entry.written.isEmpty() || QFile::remove(path)
            || fail(QStringLiteral("Could not remove \"%1\"."), entry.path);
    }

    // The earliest mod that came after this one on the path, found there what this one wrote and
    // was not written over by this one again.
    RecordedFile *laterWriterOver(const RecordedFile &entry)
    {
        RecordedFile *found = nullptr;
        for (auto other = others.begin(); other != others.end(); ++other) {
            for (RecordedFile &candidate : other->files) {
                // Skips other paths, entries first touched no later than this one or last touched
                // earlier, and any not earlier than the one found. Example: this entry touched
                // first at 2 and last at 5; candidates (3, 6) and (4, 7) both pass, and (3, 6)
                // wins if its state before matches.
                if (candidate.path != entry.path || candidate.firstTouched <= entry.firstTouched
                    || candidate.lastTouched < entry.lastTouched
                    || (found && candidate.firstTouched >= found->firstTouched))
                    continue;
                // aboveId is what handOver reads, so handOver must follow this call.
                if (stateBefore(other.key(), candidate) == entry.written) {
                    found = &candidate;
                    aboveId = other.key();
                }
            }
        }
        return found;
    }

    QString stateBefore(const QString &id, const RecordedFile &entry) const
    {
        // A mod that kept nothing compares as the empty state.
        return entry.kept ? fileStateOf(keptFilePath(gameDirectory, id, entry.path)) : QString();
    }

    // What this mod found on the path becomes what the later one found.
    bool handOver(const RecordedFile &entry, RecordedFile *above)
    {
        const QString aboveKept = keptFilePath(gameDirectory, aboveId, entry.path);
        // Example: this mod kept the original and the later mod kept this mod's file; the original
        // takes that place, so uninstalling the later mod restores it. Had this mod kept nothing,
        // the later mod's copy of its file is dropped.
        if (entry.kept) {
            if (!moveFileOver(keptFilePath(gameDirectory, modId, entry.path), aboveKept))
                return fail(QStringLiteral("Could not keep \"%1\" for another mod."), entry.path);
        } else if (above->kept && !QFile::remove(aboveKept)) {
            return fail(QStringLiteral("Could not remove the kept \"%1\"."), entry.path);
        }
        above->kept = entry.kept;
        // above points into others[aboveId], the record written here.
        return writeInstallationRecord(gameDirectory, aboveId, others[aboveId])
            || fail(QStringLiteral("Could not record \"%1\" for another mod."), entry.path);
    }

    // Deepest first. A folder that still holds another mod's files goes to that mod's record.
    void removeFolders(QStringList folders)
    {
        // By count of '/': "a/b/c" before "a/b", so a parent is empty when its turn comes.
        std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
            return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
        });
        for (const QString &folder : folders) {
            // Already gone, or empty and removed.
            if (!QFileInfo(gameDirectory.filePath(folder)).isDir() || gameDirectory.rmdir(folder))
                continue;
            for (auto other = others.begin(); other != others.end(); ++other) {
                // Each other mod holding something under the folder takes it on once, so its own
                // uninstall removes it later.
                if (holdsPathUnder(*other, folder) && !other->createdFolders.contains(folder)) {
                    other->createdFolders.append(folder);
                    writeInstallationRecord(gameDirectory, other.key(), *other);
                }
            }
        }
    }

    static bool holdsPathUnder(const InstallationRecord &record, const QString &folder)
    {
        // The slash keeps "mods" from matching "mods2/file".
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
    // Set by laterWriterOver for the next handOver.
    QString aboveId;
    // Collects the error and the paths left as they are; succeeded is set only at the end of run.
    UninstallOutcome outcome;
};

} // namespace

UninstallOutcome uninstallRecordedMod(const QDir &gameDirectory, const QString &modId)
{
    return Uninstaller(gameDirectory, modId).run();
}
