#pragma once

#include <QString>

// The folder of ours inside the game directory, where what taking a mod back out needs is kept.
// The game never looks there; the merge leaves it out and the delete list never touches it.
QString ownFolderName();

// Whether a path as written, relative to the game directory, lies inside that folder. Compared
// without case: on Windows any spelling names the same folder.
bool isInOwnFolder(const QString &relativePath);
