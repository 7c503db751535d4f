#pragma once

#include <QString>

// Empty when the disk of the file can take this many more bytes and still keep a reserve for the
// system and the game; else why not, in a player's words.
QString diskSpaceShortage(const QString &filePath, qint64 bytes);
