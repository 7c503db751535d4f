#pragma once

#include <QString>

// Keeps the file at path under keptPath without reading it where the file system allows: a hard
// link, else a synced copy. A file already kept there is never replaced: it is the original. False
// when neither could be made, with the system's word for why.
bool keepFile(const QString &path, const QString &keptPath, QString *reason = nullptr);

// Takes back a keep whose change did not happen, so that no kept file shares its data with a
// live one that a later write in place would change.
void undoKeep(const QString &path, const QString &keptPath);

// Puts the kept file back at path in one step: a link to it (a synced copy on another file
// system) is made beside path and renamed over it, so that nothing is removed before what
// replaces it is there. The kept file stays until the record goes. Makes missing parent folders.
bool putBack(const QString &keptPath, const QString &path);

// Whether both paths name the same file on the disk (one data, two names).
bool isSameFile(const QString &first, const QString &second);

// Whether putting the kept file back at path has to copy it: another file system.
bool putsBackByCopy(const QString &keptPath, const QString &path);
