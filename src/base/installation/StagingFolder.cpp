#include "StagingFolder.h"

#include "base/files/OwnFolder.h"
#include "base/installation/RecordedPath.h"

#include <QLockFile>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

namespace {

const QString lockSuffix = QStringLiteral(".lock");

QString stagingRoot(const QDir &gameDirectory)
{
    return gameDirectory.filePath(ownFolderName() + QStringLiteral("/staging"));
}

// Nothing of ours may be written through a link the player or a mod placed there.
bool stagingRootIsReal(const QDir &gameDirectory)
{
    return isRealFolderOrAbsent(gameDirectory.filePath(ownFolderName()))
        && isRealFolderOrAbsent(stagingRoot(gameDirectory));
}

// The staging root and our folder go when nothing else is in them.
void removeEmptyRoots(const QDir &gameDirectory)
{
    QDir(gameDirectory.filePath(ownFolderName())).rmdir(QStringLiteral("staging"));
    gameDirectory.rmdir(ownFolderName());
}

} // namespace

StagingFolder::StagingFolder(const QDir &gameDirectory) : gameDirectory(gameDirectory)
{
    if (stageInGameDirectory())
        return;
    elsewhere = std::make_unique<QTemporaryDir>();
}

StagingFolder::~StagingFolder()
{
    if (!lock)
        return;
    QDir(stagedPath).removeRecursively();
    lock.reset(); // removes the lock file
    removeEmptyRoots(gameDirectory);
}

bool StagingFolder::isValid() const
{
    return lock || elsewhere->isValid();
}

QString StagingFolder::path() const
{
    return lock ? stagedPath : elsewhere->path();
}

bool StagingFolder::stageInGameDirectory()
{
    if (!gameDirectory.exists() || !stagingRootIsReal(gameDirectory))
        return false;
    removeStagingLeftovers(gameDirectory);
    const QDir root(stagingRoot(gameDirectory));
    if (!root.mkpath(QStringLiteral(".")))
        return false;
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The lock comes first: a folder without a held lock is a leftover to anyone who looks.
    auto held = std::make_unique<QLockFile>(root.filePath(name + lockSuffix));
    if (!held->tryLock(0) || !root.mkdir(name)) {
        held.reset();
        removeEmptyRoots(gameDirectory);
        return false;
    }
    lock = std::move(held);
    stagedPath = root.filePath(name);
    return true;
}

void removeStagingLeftovers(const QDir &gameDirectory)
{
    if (!stagingRootIsReal(gameDirectory))
        return;
    const QDir root(stagingRoot(gameDirectory));
    QSet<QString> names;
    for (QString name :
         root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (name.endsWith(lockSuffix))
            name.chop(lockSuffix.size());
        names.insert(name);
    }
    for (const QString &name : qAsConst(names)) {
        // A lock that can be taken is absent or was held by a process that has ended; its age
        // says nothing, an installation may run for long.
        QLockFile leftover(root.filePath(name + lockSuffix));
        leftover.setStaleLockTime(0);
        if (!leftover.tryLock(0))
            continue;
        const QString entry = root.filePath(name);
        if (isRealFolder(entry))
            QDir(entry).removeRecursively();
        else
            QFile::remove(entry);
    }
    removeEmptyRoots(gameDirectory);
}
