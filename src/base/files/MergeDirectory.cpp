#include "MergeDirectory.h"

#include "base/files/ChangeObserver.h"
#include "base/files/FileChangeJournal.h"
#include "base/files/FileMove.h"
#include "base/files/FileSystemSync.h"
#include "base/files/OwnFolder.h"
#include "base/files/WholeFileCopy.h"
#include "base/files/WindowsName.h"
#include "base/records/ModArchiveLayout.h"

#include <QDir>
#include <QFile>

namespace {

// The game reads names as Windows does: "DINPUT8.DLL" is the mod loader there. A name Windows
// reads as another file, a stream or a device was refused, with a line, when it was extracted.
bool isLeftOut(const QString &name)
{
    return !isPlainWindowsName(name) || endsLikeOnWindows(name, QStringLiteral(".dll"))
        || isSameWindowsName(name, deleteListFileName) || isSameWindowsName(name, notesFileName);
}

bool copyFile(const QString &sourcePath, const QString &targetPath)
{
    if (QFile::exists(targetPath)) {
        if (!QFile::remove(targetPath))
            return false;
        noteChange();
    }
    if (!copyWholeFile(sourcePath, targetPath))
        return false;
    noteChange();
    return true;
}

bool placeFile(const QString &sourcePath, const QString &targetPath, FileTransfer transfer)
{
    if (transfer == FileTransfer::MoveWherePossible && renameIntoPlace(sourcePath, targetPath)) {
        noteChange();
        return true;
    }
    return copyFile(sourcePath, targetPath);
}

bool placeFileTold(const QString &sourcePath, const QString &targetPath, FileTransfer transfer,
                   FileChangeJournal *journal)
{
    if (!journal)
        return placeFile(sourcePath, targetPath, transfer);
    if (!journal->beforeChanging(targetPath))
        return false;
    const bool placed = placeFile(sourcePath, targetPath, transfer);
    journal->changed(targetPath, placed);
    return placed;
}

bool makeFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return false;
    noteChange();
    return true;
}

// At its exact size, where appending would leave room to grow: a plan of 100,000 keeps them all.
QString joined(const QString &prefix, const QString &name)
{
    QString path;
    path.reserve(prefix.size() + name.size());
    return path.append(prefix).append(name);
}

void planLevel(const QDir &source, const QString &prefix, MergePlan *plan)
{
    const bool top = prefix.isEmpty();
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
        if (isOurs(name) || !isPlainWindowsName(name))
            continue;
        plan->steps.append({joined(prefix, name), true});
        planLevel(QDir(source.filePath(name)), prefix + name + QLatin1Char('/'), plan);
    }
}

} // namespace

QString MergePlan::sourceOf(const MergeStep &step) const
{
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

bool carryOutMerge(const MergePlan &plan, FileTransfer transfer, FileChangeJournal *journal,
                   const ProgressSink &onStep, const StopFlag *stop)
{
    qint64 stepsDone = 0;
    FileSystemSet written;
    written.add(plan.targetRoot);
    for (const MergeStep &step : plan.steps) {
        if (stop && stop->isRaised())
            return false;
        const QString target = plan.targetOf(step);
        const bool done = step.isFolder
            ? makeFolder(target)
            : placeFileTold(plan.sourceOf(step), target, transfer, journal);
        if (!done)
            return false;
        if (step.isFolder)
            written.add(target);
        if (onStep)
            onStep(++stepsDone);
    }
    // One sync for each file system of the tree: what the installation reports done survives a
    // crash, on a second disk too.
    return plan.steps.isEmpty() || written.syncAll();
}

bool mergeDirectory(const QDir &source, const QDir &target, FileChangeJournal *journal)
{
    return carryOutMerge(planMerge(source, target), FileTransfer::Copy, journal);
}
