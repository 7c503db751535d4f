#pragma once

#include "base/patcher/PatcherResult.h"

#include <QByteArray>
#include <QDir>
#include <QString>

// Runs a verified patcher: writes the bytes that were checked, alone, into a new folder of our own
// and runs that copy (runPatcherLibrary), so that nothing can change what is loaded after the check
// and no other library lies beside it. The folder goes once the patcher is done. Blocks like
// runPatcherLibrary.
PatcherResult runPatcher(const QByteArray &verifiedImage, const QDir &gameDirectory,
                         QString *reason);

// Runs the patcher library at libraryPath: loads it, its dependencies from the system directory
// alone, calls its "Patch" once with the game directory and unloads it. On Windows in this
// process; elsewhere in the 32-bit patcher host through Wine. Blocks until the patcher is done: a
// first run in a new Wine prefix takes many seconds. The reason: where it was NotLoaded, why, for
// the log; where it Failed, the patcher's own message.
PatcherResult runPatcherLibrary(const QString &libraryPath, const QDir &gameDirectory,
                                QString *reason);
