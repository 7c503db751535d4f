/*
 * Copies an extracted tree into the game directory in two phases. planLevel walks the source once
 * into a flat list of relative steps, and carryOutMerge replays that list, making folders and
 * placing files by rename or copy. Every disk change calls noteChange, and file placements also
 * pass through the journal when one is given. The file systems of the target folders are collected
 * as the walk goes and synced once at the end.
 */
#include "MergeDirectory.h"

#include "base/Failure.h"
#include "base/files/ChangeObserver.h"
#include "base/files/FileChangeJournal.h"
#include "base/files/FileMove.h"
#include "base/files/FileSystemSync.h"
#include "base/files/OwnFolder.h"
#include "base/files/WholeFileCopy.h"
#include "base/files/WindowsName.h"
#include "base/records/ModArchiveLayout.h"
#include "base/records/VisibleText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// The game reads names as Windows does: "DINPUT8.DLL" is the mod loader there. A name Windows
// reads as another file, a stream or a device was refused, with a line, when it was extracted.
bool isLeftOut(const QString &name)
{
    // Library files stay out whatever the case of their extension, as do the archive's delete list
    // and notes.
    return !isPlainWindowsName(name) || endsLikeOnWindows(name, QStringLiteral(".dll"))
        || isSameWindowsName(name, deleteListFileName) || isSameWindowsName(name, notesFileName);
}

QString mergeText(const char *text, const QString &relativePath, const QString &why)
{
    return QCoreApplication::translate("MergeDirectory", text).arg(visibleText(relativePath), why);
}

// The reason names the file by its path in the game directory.
bool copyFile(const QString &sourcePath, const QString &targetPath, const QString &relativePath,
              QString *reason)
{
    QString why;
    QFile target(targetPath);
    // Removing first means the copy makes a new file instead of writing into the old one. The
    // removal counts as a change of its own, so a crash between the two leaves the file absent.
    if (target.exists()) {
        if (!target.remove())
            return failBecause(
                reason,
                mergeText(QT_TRANSLATE_NOOP("MergeDirectory", "Could not replace %1: %2."),
                          relativePath, target.errorString()));
        noteChange();
    }
    if (!copyWholeFile(sourcePath, targetPath, &why))
        return failBecause(reason,
                           mergeText(QT_TRANSLATE_NOOP("MergeDirectory", "Could not write %1: %2."),
                                     relativePath, why));
    noteChange();
    return true;
}

bool placeFile(const QString &sourcePath, const QString &targetPath, const QString &relativePath,
               FileTransfer transfer, QString *reason)
{
    // A failed rename leaves both files as they were, so falling back to a copy is always open.
    if (transfer == FileTransfer::MoveWherePossible && renameIntoPlace(sourcePath, targetPath)) {
        noteChange();
        return true;
    }
    return copyFile(sourcePath, targetPath, relativePath, reason);
}

bool placeFileTold(const MergePlan &plan, const MergeStep &step, FileTransfer transfer,
                   FileChangeJournal *journal, QString *reason)
{
    const QString source = plan.sourceOf(step);
    const QString target = plan.targetOf(step);
    if (!journal)
        return placeFile(source, target, step.relativePath, transfer, reason);
    // A refusal leaves the target untouched and skips changed: the journal hears only of
    // placements that were tried.
    if (!journal->beforeChanging(target, reason))
        return false;
    const bool placed = placeFile(source, target, step.relativePath, transfer, reason);
    journal->changed(target, placed);
    return placed;
}

bool makeFolder(const QString &path, const QString &relativePath, QString *reason)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    // exists() is false for a dangling link, so isSymLink is what catches a link standing at the
    // path.
    const bool blocked = info.exists() || info.isSymLink();
    if (blocked || !QDir().mkpath(path))
        return failBecause(
            reason,
            mergeText(QT_TRANSLATE_NOOP("MergeDirectory", "Could not make the folder %1: %2."),
                      relativePath,
                      blocked ? QCoreApplication::translate("MergeDirectory",
                                                            "a file of that name is there")
                              : qt_error_string(-1)));
    noteChange();
    return true;
}

// At its exact size, where appending would leave room to grow: a plan of 100,000 keeps them all.
QString joined(const QString &prefix, const QString &name)
{
    // Example: prefix "data/" and name "a.txt" reserve exactly 10 characters.
    QString path;
    path.reserve(prefix.size() + name.size());
    return path.append(prefix).append(name);
}

void planLevel(const QDir &source, const QString &prefix, MergePlan *plan)
{
    const bool top = prefix.isEmpty();
    // Only top-level names are tested against our own folder; a deeper folder of the same name is
    // merged.
    const auto isOurs = [top](const QString &name) { return top && isInOwnFolder(name); };

    // Without QDir::Hidden and QDir::System, hidden entries, dangling links, pipes and devices
    // stay out; QDir::NoSymLinks keeps out the links that lead somewhere.
    const QStringList files = source.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : files) {
        if (!isLeftOut(name) && !isOurs(name))
            plan->steps.append({joined(prefix, name), false});
    }

    const QStringList directories =
        source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : directories) {
        // Folders are spared the .dll, DELETE and NOTES exclusions and need only a plain Windows
        // name.
        if (isOurs(name) || !isPlainWindowsName(name))
            continue;
        // The folder step comes before its contents, so carryOutMerge makes the folder before
        // placing anything inside it.
        plan->steps.append({joined(prefix, name), true});
        // The prefix carries its trailing slash, so joined adds none.
        planLevel(QDir(source.filePath(name)), prefix + name + QLatin1Char('/'), plan);
    }
}

} // namespace

QString MergePlan::sourceOf(const MergeStep &step) const
{
    // Full paths are rebuilt on demand, so the plan holds only relative ones.
    return sourceRoot + QLatin1Char('/') + step.relativePath;
}

QString MergePlan::targetOf(const MergeStep &step) const
{
    return targetRoot + QLatin1Char('/') + step.relativePath;
}

MergePlan planMerge(const QDir &source, const QDir &target)
{
    MergePlan plan;
    plan.sourceRoot = source.path();
    plan.targetRoot = target.path();
    planLevel(source, QString(), &plan);
    plan.steps.squeeze(); // kept for the whole merge, without the room it had to grow
    return plan;
}

bool carryOutMerge(const MergePlan &plan, FileTransfer transfer, QString *reason,
                   FileChangeJournal *journal, const ProgressSink &onStep, const CancelFlag *cancel)
{
    qint64 stepsDone = 0;
    FileSystemSet written;
    // The root is registered first, so its file system is synced even when the plan makes no
    // folder.
    written.add(plan.targetRoot);
    for (const MergeStep &step : plan.steps) {
        if (cancel && cancel->isCancelled())
            return false;
        const bool done = step.isFolder ? makeFolder(plan.targetOf(step), step.relativePath, reason)
                                        : placeFileTold(plan, step, transfer, journal, reason);
        if (!done)
            return false;
        // Added even when the folder already existed: a folder mounted from another disk is how a
        // second file system enters the set.
        if (step.isFolder)
            written.add(plan.targetOf(step));
        // onStep gets the running count, for example 3 after the third of 10 steps.
        if (onStep)
            onStep(++stepsDone);
    }
    // One sync for each file system of the tree: what the installation reports done survives a
    // crash, on a second disk too.
    return plan.steps.isEmpty() || written.syncAll()
        || failBecause(reason,
                       QCoreApplication::translate("MergeDirectory",
                                                   "The game directory could not be written to "
                                                   "the disk: %1.")
                           .arg(qt_error_string(-1)));
}

bool mergeDirectory(const QDir &source, const QDir &target, QString *reason)
{
    // A plain copy with no journal, progress or cancel.
    return carryOutMerge(planMerge(source, target), FileTransfer::Copy, reason);
}
