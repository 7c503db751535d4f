#pragma once

#include <QString>

// Keeps the file at path under keptPath without reading it where the file system allows: a hard
// link, else a copy. False when neither could be made.
bool keepFile(const QString &path, const QString &keptPath);

// Puts the file at from in the place of the file at to in one step, so that nothing is removed
// before what replaces it is there. Makes missing parent folders of to.
bool moveFileOver(const QString &from, const QString &to);
