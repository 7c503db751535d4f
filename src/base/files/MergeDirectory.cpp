#include "MergeDirectory.h"

#include "base/files/FileChangeJournal.h"
#include "base/files/FileSystemSync.h"
#include "base/files/OwnFolder.h"
#include "base/files/WholeFileCopy.h"

#include <QDir>
#include <QFile>

namespace {

bool isLeftOut(const QString &name)
{
    return name.endsWith(QLatin1String(".dll")) || name == QLatin1String("DELETE")
        || name == QLatin1String("NOTES");
}

bool copyFile(const QString &sourcePath, const QString &targetPath)
{
    if (QFile::exists(targetPath) && !QFile::remove(targetPath))
        return false;
    return copyWholeFile(sourcePath, targetPath);
}

bool copyFileTold(const QString &sourcePath, const QString &targetPath, FileChangeJournal *journal)
{
    if (!journal)
        return copyFile(sourcePath, targetPath);
    if (!journal->beforeChanging(targetPath))
        return false;
    const bool copied = copyFile(sourcePath, targetPath);
    journal->changed(targetPath);
    return copied;
}

bool makeFolderTold(const QDir &target, const QString &name, FileChangeJournal *journal)
{
    const bool existed = QFileInfo(target.filePath(name)).isDir();
    if (!target.mkpath(name))
        return false;
    if (journal && !existed)
        journal->folderCreated(target.filePath(name));
    return true;
}

bool mergeLevel(const QDir &source, const QDir &target, FileChangeJournal *journal, bool top)
{
    const auto isOurs = [top](const QString &name) { return top && isInOwnFolder(name); };

    // Without QDir::Hidden and QDir::System, hidden entries, dangling links, pipes and devices
    // stay out; QDir::NoSymLinks keeps out the links that lead somewhere.
    const QStringList files = source.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : files) {
        if (isLeftOut(name) || isOurs(name))
            continue;
        if (!copyFileTold(source.filePath(name), target.filePath(name), journal))
            return false;
    }

    const QStringList directories =
        source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : directories) {
        if (isOurs(name))
            continue;
        if (!makeFolderTold(target, name, journal))
            return false;
        if (!mergeLevel(QDir(source.filePath(name)), QDir(target.filePath(name)), journal, false))
            return false;
    }
    return true;
}

} // namespace

bool mergeDirectory(const QDir &source, const QDir &target, FileChangeJournal *journal)
{
    // One sync for the whole tree: what the installation reports done survives a crash.
    return mergeLevel(source, target, journal, true) && syncFileSystemOf(target.path());
}
