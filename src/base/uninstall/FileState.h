#pragma once

#include <QString>

// What a path of the game directory holds, as a record writes it: the SHA-256 of a regular
// file, empty when nothing stands there, and a mark no digest can equal for anything else.
QString fileStateOf(const QString &path);

// Whether anything stands at path, a dangling link included.
bool standsAt(const QString &path);
