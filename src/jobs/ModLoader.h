#pragma once

#include "base/records/ModArchiveLayout.h"
#include "jobs/GameContext.h"

#include <QDir>
#include <QString>

// True when the mod loader in the game directory could be read and its digest differs from the
// server's (compared without regard to case). A missing or unreadable file is never offered an
// update.
bool installedModLoaderDiffers(const QDir &gameDirectory, const QString &serverDigest);

// Installed mods need the mod loader: the game has a "mods" folder and the loader is missing or
// out of date.
bool modsNeedModLoader(const GameContext &game);

// Puts the mod loader of an extracted mod-loader archive into the game directory and removes the
// known obsolete "version.dll". Empty on success, else the status line that says why not.
QString placeModLoader(const QDir &extracted, const QDir &gameDirectory);

// Removes the file only when its SHA-256 (lowercase hex) is the given digest.
void removeIfDigestIs(const QString &path, const QString &digest);
