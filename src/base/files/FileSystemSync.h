#pragma once

class QString;

// Writes everything cached for the file system that holds path to the disk, so that what was
// written there survives a crash: one call after a batch of writes costs far less than one sync
// per file. False when the data may not have reached the disk.
bool syncFileSystemOf(const QString &path);

// Syncs a folder's list of names, so that a file made, renamed or removed there stays so.
bool syncFolder(const QString &path);

// Syncs the data of the file at path, or of an open descriptor, to the disk.
bool syncFileData(const QString &path);
bool syncDescriptor(int fd);
