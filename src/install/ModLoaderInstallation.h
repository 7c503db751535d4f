#pragma once

class KavraVodavi;
class QTemporaryDir;

class QString;

// Removes the file only when its SHA-256 (lowercase hex) is the given digest.
void removeIfDigestIs(const QString &path, const QString &digest);

// Puts "dinput8.dll" of an extracted mod-loader archive into the game directory, removes the
// known obsolete "version.dll" and hides the update banner.
void installModLoader(KavraVodavi *window, const QTemporaryDir &directory);
