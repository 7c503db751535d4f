#pragma once

#include <QString>

// Whether the disk of the file can take this many more bytes and still keep a reserve for the
// system and the game; why not, in a player's words.
bool hasRoomFor(const QString &filePath, qint64 bytes, QString *reason);
