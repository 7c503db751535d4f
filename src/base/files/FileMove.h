#pragma once

class QString;

// Moves a file into place by renaming it, replacing the file that stands there in one step. False,
// with both left as they were, when a rename cannot do it (another file system, a refusal) or must
// not: a file with other names besides this one (a hard link of the archive) would stay linked to
// them, so it is for the caller to copy.
bool renameIntoPlace(const QString &sourcePath, const QString &targetPath);
