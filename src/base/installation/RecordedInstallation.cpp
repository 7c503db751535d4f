#include "RecordedInstallation.h"

#include "base/files/DeleteList.h"
#include "base/files/FileSystemSync.h"
#include "base/installation/InstalledMods.h"
#include "base/installation/RecordRepair.h"
#include "base/installation/RecordedPath.h"
#include "base/installation/Uninstall.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

RecordedInstallation::RecordedInstallation(const QDir &gameDirectory, const QString &modId,
                                           const QDir &extracted, const QString &deleteListPath)
    : gameDirectory(gameDirectory), modId(modId), journal(gameDirectory, modId),
      deleteListPath(deleteListPath), extracted(extracted)
{
}

bool RecordedInstallation::takeBackOtherVersion(
    const QString &version, const std::function<void(const QString &)> &onTakingBack)
{
    // A record that cannot be used is refused by open(), which says why.
    RecordHead head;
    if (!hasSomethingToUninstall(gameDirectory, modId)
        || readRecordHead(gameDirectory, modId, &head) == RecordReading::Refused)
        return true;
    const QString installed = installedModVersion(gameDirectory, modId);
    if (installed == version)
        return true;
    if (onTakingBack)
        onTakingBack(installed);
    const UninstallOutcome outcome = uninstallRecordedMod(gameDirectory, modId);
    if (!outcome.succeeded) {
        lastError = QCoreApplication::translate("RecordedInstallation",
                                                "The installed version could not be taken out: %1")
                        .arg(outcome.error);
        return false;
    }
    otherVersionTakenBack = true;
    return true;
}

bool RecordedInstallation::open()
{
    QString reason;
    firstOfItsMod = !hasSomethingToUninstall(gameDirectory, modId);
    if (journal.open(&reason))
        return true;
    lastError =
        QCoreApplication::translate("RecordedInstallation",
                                    "The record of an earlier installation cannot be used: %1.")
            .arg(reason);
    return false;
}

bool RecordedInstallation::plan(const RecordHead &head)
{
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
    // writes. A path no record can hold is not removed.
    if (!deleteListPath.isEmpty()) {
        const QSet<QString> merged(mergedPaths.cbegin(), mergedPaths.cend());
        for (const QString &line : readDeleteList(deleteListPath)) {
            const QString relative = gameDirectory.relativeFilePath(gameDirectory.filePath(line));
            if (isRecordablePath(relative)
                && (merged.contains(relative)
                    || QFileInfo(gameDirectory.filePath(relative)).isFile()))
                deletedPaths.append(relative);
        }
    }
    return saved(journal.plan(mergedPaths + deletedPaths, newFolders, head));
}

const MergePlan &RecordedInstallation::plannedMerge()
{
    if (!mergePlan)
        mergePlan = planMerge(extracted, gameDirectory);
    return *mergePlan;
}

RecordedInstallation::MergeResult RecordedInstallation::merge(const ProgressSink &onStep,
                                                              const StopFlag *stop)
{
    const bool copied =
        carryOutMerge(plannedMerge(), FileTransfer::MoveWherePossible, &journal, onStep, stop);
    if (!copied)
        deletedPaths.clear(); // the installation stops here
    const MergeResult unfinished =
        stop && stop->isRaised() ? MergeResult::Stopped : MergeResult::CopyFailed;
    if (!saved(journal.save(deletedPaths)))
        return copied ? MergeResult::NotSaved : unfinished;
    return copied ? MergeResult::Merged : unfinished;
}

bool RecordedInstallation::applyDeleteList(const StopFlag *stop)
{
    if (deletedPaths.isEmpty())
        return true;
    removeListedFiles(deletedPaths, gameDirectory, &journal, stop);
    // The originals' links are on the disk before the record says the removals are done.
    if (!syncFileSystemOf(gameDirectory.path()))
        return saved(QCoreApplication::translate(
            "RecordedInstallation", "The game directory could not be written to the disk."));
    return saved(journal.save());
}

bool RecordedInstallation::saved(const QString &saveError)
{
    if (saveError.isEmpty())
        return true;
    lastError = QCoreApplication::translate("RecordedInstallation",
                                            "Could not save the record of the installation: %1")
                    .arg(saveError);
    return false;
}
