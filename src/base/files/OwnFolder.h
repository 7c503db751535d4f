#pragma once

#include <QString>

// The folder of ours inside the game directory, where what taking a mod back out needs is kept.
// The game never looks there; the merge leaves it out and the delete list never touches it.
QString ownFolderName();

// Whether a path as written, relative to the game directory, lies inside that folder. Compared as
// Windows compares names: there any case, and trailing dots or spaces, name the same folder.
bool isInOwnFolder(const QString &relativePath);
