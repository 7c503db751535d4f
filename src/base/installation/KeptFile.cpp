/*
 * Keeps the originals of game files and puts them back. keepFile stores a hard link, or else a
 * durably synced copy, and undoKeep drops a keep whose change did not happen. putBack makes a link
 * or copy beside the target and renames it over the target. isSameFile compares device and inode
 * on POSIX, or uses the filesystem equivalence test on Windows. putsBackByCopy compares the kept
 * file's device with that of the target's folder, and each change that succeeds calls noteChange.
 */
#include "KeptFile.h"

#include "base/Failure.h"
#include "base/files/ChangeObserver.h"
#include "base/files/FileSystemSync.h"
#include "base/files/NativePath.h"
#include "base/files/WholeFileCopy.h"
#include "base/installation/FileState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <filesystem>
#include <system_error>

namespace {

bool makeParentOf(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

bool linkFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::create_hard_link(nativePath(from), nativePath(to), error);
    return !error;
}

// A copy that is on the disk before anything relies on it.
bool copyDurably(const QString &from, const QString &to, QString *reason)
{
    if (!copyWholeFile(from, to, reason))
        return false;
    // Both the data and the folder entry must reach the disk; otherwise the copy is removed, so
    // that a copy that may not survive a power cut never stands as a kept file.
    if (syncFileData(to) && syncFolder(QFileInfo(to).path()))
        return true;
    failBecauseOfSystem(reason);
    QFile::remove(to);
    return false;
}

} // namespace

bool keepFile(const QString &path, const QString &keptPath, QString *reason)
{
    // A file already kept wins, so a later installation never replaces it with what is there now.
    if (standsAt(keptPath))
        return true;
    if (!makeParentOf(keptPath))
        return failBecauseOfSystem(reason);
    if (!linkFile(path, keptPath) && !copyDurably(path, keptPath, reason))
        return false;
    noteChange();
    return true;
}

void undoKeep(const QString &path, const QString &keptPath)
{
    // Removed only while the kept name still shares the live file's data; a separate copy stays.
    if (isSameFile(path, keptPath) && QFile::remove(keptPath))
        noteChange();
}

bool putBack(const QString &keptPath, const QString &path)
{
    if (!makeParentOf(path))
        return false;
    const QFileInfo target(path);
    const QString beside =
        target.path() + QLatin1String("/.") + target.fileName() + QLatin1String(".kavra-vodavi");
    // A temporary left by an earlier cut-short putBack goes first, since a link cannot be made
    // over an existing name.
    QFile::remove(beside);
    if (!linkFile(keptPath, beside) && !copyDurably(keptPath, beside, nullptr))
        return false;
    std::error_code error;
    // The rename replaces path in one step; on failure the temporary goes and path is left as it
    // was.
    std::filesystem::rename(nativePath(beside), nativePath(path), error);
    if (error) {
        QFile::remove(beside);
        return false;
    }
    noteChange();
    return true;
}

bool isSameFile(const QString &first, const QString &second)
{
#ifdef Q_OS_WIN
    std::error_code error;
    return std::filesystem::equivalent(nativePath(first), nativePath(second), error) && !error;
#else
    // Links are not followed: a kept link is the same file only as the link itself.
    struct stat firstStatus
    {
    };
    struct stat secondStatus
    {
    };
    return ::lstat(QFile::encodeName(first).constData(), &firstStatus) == 0
        && ::lstat(QFile::encodeName(second).constData(), &secondStatus) == 0
        && firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
#endif
}

bool putsBackByCopy(const QString &keptPath, const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(keptPath)
    Q_UNUSED(path)
    return true; // no cheap way to tell volumes apart through links and mount folders
#else
    struct stat keptStatus
    {
    };
    struct stat folderStatus
    {
    };
    // The kept file itself is not followed, but the target's folder is, so a folder reached
    // through a link counts as the device it leads to.
    return ::lstat(QFile::encodeName(keptPath).constData(), &keptStatus) == 0
        && ::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &folderStatus) == 0
        && keptStatus.st_dev != folderStatus.st_dev;
#endif
}
