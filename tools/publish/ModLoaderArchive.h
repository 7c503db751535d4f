#pragma once

#include <QString>

// The SHA-256 of the "dinput8.dll" at the root of a mod-loader archive of any format libarchive
// reads: the digest the client compares with the game's own "dinput8.dll". Throws PublishError,
// naming the archive as shownAs, when it cannot be read whole or holds no such file.
QString modLoaderLibrarySha256(const QString &archivePath, const QString &shownAs);
