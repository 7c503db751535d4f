#pragma once

#include "base/patcher/PatcherResult.h"

#include <QDir>
#include <QString>

// Runs a verified patcher library: makes its directory searchable for its dependencies, loads it,
// calls its "Patch" once with the game directory and unloads it. On Windows in this process;
// elsewhere in the 32-bit patcher host through Wine. Blocks until the patcher is done: a first
// run in a new Wine prefix takes many seconds. The reason: where it was NotLoaded, why, for the
// log; where it Failed, the patcher's own message.
PatcherResult runPatcher(const QString &libraryPath, const QDir &gameDirectory, QString *reason);
