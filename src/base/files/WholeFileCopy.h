#pragma once

class QString;

// Copies a regular file to a path where nothing stands. The target's name appears only once the
// copy is complete: a copy that fails midway leaves nothing under that name, and no stray file
// either. The data is not synced here: a batch of copies is synced once (FileSystemSync.h). The
// reason is the system's word for the failure.
bool copyWholeFile(const QString &sourcePath, const QString &targetPath, QString *reason = nullptr);
