/*
 * Carries a mod's installation out in steps, and each step writes to the installation journal
 * before it touches the game directory. takeBackOtherVersion uninstalls an earlier recorded
 * version that differs, open reads the journal, plan saves every path the merge and delete list
 * may change, merge moves the extracted files in, and applyDeleteList removes the listed files.
 * The merge plan and the filtered delete list are built once, on first use, and shared by the link
 * check, plan and merge. deletedPaths is filled by plan, saved as pending by merge and removed by
 * applyDeleteList; a failed merge empties it. Each step that changes the disk first refuses paths
 * that are links or lie behind one.
 */
#include "RecordedInstallation.h"

#include "base/Failure.h"
#include "base/files/DeleteList.h"
#include "base/files/FileSystemSync.h"
#include "base/installation/InstalledMods.h"
#include "base/installation/RecordRepair.h"
#include "base/installation/RecordedPath.h"
#include "base/installation/Uninstall.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace {

// Returns what failBecause returns, so callers can write "saved || notSaved(...)".
bool notSaved(const QString &saveError, QString *reason)
{
    return failBecause(
        reason,
        QCoreApplication::translate("RecordedInstallation",
                                    "Could not save the record of the installation: %1")
            .arg(saveError));
}

} // namespace

RecordedInstallation::RecordedInstallation(const QDir &gameDirectory, const QString &modId,
                                           const QDir &extracted, const QString &deleteListPath)
    : gameDirectory(gameDirectory), modId(modId), journal(gameDirectory, modId),
      deleteListPath(deleteListPath), extracted(extracted)
{
}

bool RecordedInstallation::takeBackOtherVersion(
    const QString &version, QString *reason,
    const std::function<void(const QString &)> &onTakingBack)
{
    // A record that cannot be used is refused by open(), which says why.
    RecordHead head;
    // With no record, or a refused one, there is nothing to take back; open() later reports the
    // refused record itself.
    if (!hasSomethingToUninstall(gameDirectory, modId)
        || readRecordHead(gameDirectory, modId, &head) == RecordReading::Refused)
        return true;
    const QString installed = installedModVersion(gameDirectory, modId);
    // Reinstalling the same version takes nothing back.
    if (installed == version)
        return true;
    // The link check runs before the uninstall, so a refused installation leaves the old version
    // in place.
    if (!changesNothingThroughLinks(reason))
        return false;
    if (onTakingBack)
        onTakingBack(installed);
    QString uninstallError;
    if (!uninstallRecordedMod(gameDirectory, modId, &uninstallError))
        return failBecause(
            reason,
            QCoreApplication::translate("RecordedInstallation",
                                        "The installed version could not be taken out: %1")
                .arg(uninstallError));
    otherVersionTakenBack = true;
    return true;
}

bool RecordedInstallation::open(QString *reason)
{
    QString refusal;
    // Read from the disk as it stands after any take-back and before the journal is opened.
    firstOfItsMod = !hasSomethingToUninstall(gameDirectory, modId);
    if (journal.open(&refusal))
        return changesNothingThroughLinks(reason);
    return failBecause(
        reason,
        QCoreApplication::translate("RecordedInstallation",
                                    "The record of an earlier installation cannot be used: %1.")
            .arg(refusal));
}

bool RecordedInstallation::plan(const RecordHead &head, QString *reason)
{
    if (!changesNothingThroughLinks(reason))
        return false;
    // Every file is recorded, but a folder only when none stands at its target yet, so a folder
    // that already exists is not listed as made by this mod.
    const MergePlan &merge = plannedMerge();
    QStringList mergedPaths;
    QStringList newFolders;
    for (const MergeStep &step : merge.steps) {
        if (!step.isFolder)
            mergedPaths.append(step.relativePath);
        else if (!QFileInfo(merge.targetOf(step)).isDir())
            newFolders.append(step.relativePath);
    }
    // The delete list runs after the merge: it can remove what stands now or what the merge
    // writes.
    const QSet<QString> merged(mergedPaths.cbegin(), mergedPaths.cend());
    for (const QString &path : listedForDeletion()) {
        // A listed path is kept only when the merge writes it or a file stands there now. If the
        // list names "a.txt" and "b", the merge writes "a.txt" and "b" is a folder, only "a.txt"
        // is recorded.
        if (merged.contains(path) || QFileInfo(gameDirectory.filePath(path)).isFile())
            deletedPaths.append(path);
    }
    QString saveError;
    // Merged and deleted paths go to the journal as one list.
    return journal.plan(mergedPaths + deletedPaths, newFolders, head, &saveError)
        || notSaved(saveError, reason);
}

const MergePlan &RecordedInstallation::plannedMerge()
{
    // planMerge reads only the extracted folder; later calls return this same plan.
    if (!mergePlan)
        mergePlan = planMerge(extracted, gameDirectory);
    return *mergePlan;
}

const QStringList &RecordedInstallation::listedForDeletion()
{
    if (deleteListPaths)
        return *deleteListPaths;
    // Emplaced before the empty check so an absent list is cached as empty too.
    deleteListPaths.emplace();
    if (deleteListPath.isEmpty())
        return *deleteListPaths;
    // A path no record can hold is not removed.
    for (const QString &line : readDeleteList(deleteListPath)) {
        // Resolving against the game directory and back normalises each line. A line that leads
        // out of it comes back with ".." parts, which isRecordablePath refuses.
        const QString relative = gameDirectory.relativeFilePath(gameDirectory.filePath(line));
        if (isRecordablePath(relative))
            deleteListPaths->append(relative);
    }
    return *deleteListPaths;
}

bool RecordedInstallation::changesNothingThroughLinks(QString *reason)
{
    const QString root = gameDirectory.path();
    // Shared by both loops, so a folder passed once is not tested again for a later path.
    QSet<QString> checkedFolders;
    const auto refuse = [reason](const QString &path) {
        return failBecause(reason,
                           QCoreApplication::translate("RecordedInstallation",
                                                       "\"%1\" in the game directory is a link or "
                                                       "lies behind one: the installation changes "
                                                       "nothing through links.")
                               .arg(path));
    };
    // The first offending path is named, merge steps first, then the delete list.
    for (const MergeStep &step : plannedMerge().steps) {
        if (isLinkOrBehindOne(root, step.relativePath, &checkedFolders))
            return refuse(step.relativePath);
    }
    for (const QString &path : listedForDeletion()) {
        if (isLinkOrBehindOne(root, path, &checkedFolders))
            return refuse(path);
    }
    return true;
}

RecordedInstallation::MergeResult
RecordedInstallation::merge(QString *reason, const ProgressSink &onStep, const CancelFlag *cancel)
{
    QString copyError;
    // Files are moved out of the extracted folder where possible; the journal is passed so each
    // step is recorded as it is done.
    const bool copied = carryOutMerge(plannedMerge(), FileTransfer::MoveWherePossible, &copyError,
                                      &journal, onStep, cancel);
    if (!copied)
        deletedPaths.clear(); // the installation stops here
    // Used only when the copy did not finish: a set cancel flag makes it Cancelled, otherwise
    // CopyFailed.
    const MergeResult unfinished =
        cancel && cancel->isCancelled() ? MergeResult::Cancelled : MergeResult::CopyFailed;
    if (unfinished == MergeResult::CopyFailed && !copied && reason)
        *reason = copyError;
    QString saveError;
    // If the copy failed and the save failed too, the reason joins both messages and the result
    // stays CopyFailed. If the copy succeeded, a failed save gives NotSaved.
    if (!journal.save(deletedPaths, &saveError)) {
        QString notSavedLine;
        notSaved(saveError, &notSavedLine);
        if (reason)
            *reason = copied || unfinished == MergeResult::Cancelled
                ? notSavedLine
                : copyError + QLatin1Char(' ') + notSavedLine;
        return copied ? MergeResult::NotSaved : unfinished;
    }
    return copied ? MergeResult::Merged : unfinished;
}

bool RecordedInstallation::applyDeleteList(QString *reason, const CancelFlag *cancel)
{
    // Nothing was planned for deletion, or the merge failed: there is nothing to remove or save.
    if (deletedPaths.isEmpty())
        return true;
    removeListedFiles(deletedPaths, gameDirectory, &journal, cancel);
    // The originals' links are on the disk before the record says the removals are done.
    QString saveError = QCoreApplication::translate(
        "RecordedInstallation", "The game directory could not be written to the disk.");
    // The default message covers a failed sync, which sets no error of its own. Saving an empty
    // list marks the removals as done, and only after the sync has succeeded.
    return (syncFileSystemOf(gameDirectory.path()) && journal.save(QStringList(), &saveError))
        || notSaved(saveError, reason);
}
