#pragma once

#include <QDir>
#include <QString>

#include <memory>

class QLockFile;
class QTemporaryDir;

// Where a mod's archive is extracted: a folder inside our folder of the game directory, on the
// game's own file system, so that the merge renames each file into place instead of writing it a
// second time. Where none can be made there (our folder is a link, the game directory cannot be
// written), a temporary folder of the system serves and the merge copies, as from any other file
// system. Removed with everything in it when destroyed; neither the game nor the merge looks in it.
class StagingFolder
{
public:
    explicit StagingFolder(const QDir &gameDirectory);
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    bool isValid() const;
    QString path() const;
    bool isInGameDirectory() const { return lock != nullptr; }

private:
    bool stageInGameDirectory();

    const QDir gameDirectory;
    std::unique_ptr<QLockFile> lock; // held by this process while the folder is in use
    QString stagedPath;
    std::unique_ptr<QTemporaryDir> elsewhere;
};

// Removes the staging folders of installations that ended without removing their own (a crash, a
// kill); those of installations still running, in this process or another, stay.
void removeStagingLeftovers(const QDir &gameDirectory);
