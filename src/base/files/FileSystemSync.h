#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Writes everything cached for the file system that holds path to the disk, so that what was
// written there survives a crash: one call after a batch of writes costs far less than one sync
// per file. False when the data may not have reached the disk.
bool syncFileSystemOf(const QString &path);

// Syncs a folder's list of names, so that a file made, renamed or removed there stays so.
bool syncFolder(const QString &path);

// Syncs the data of the file at path, or of an open descriptor, to the disk.
bool syncFileData(const QString &path);
bool syncDescriptor(int fd);

// The file systems a batch of writes reached, one folder standing for each: a game folder mounted
// from another disk, or reached through a link to one, is synced as well as the game's own.
class FileSystemSet
{
public:
    void add(const QString &folder);
    QStringList folders() const { return folderOf.values(); }
    // Syncs each once; false when one may not have reached the disk.
    bool syncAll() const;

private:
    QHash<quint64, QString> folderOf; // by device
};
