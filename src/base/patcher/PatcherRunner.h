#pragma once

#include "base/patcher/PatcherResult.h"

#include <QDir>
#include <QString>

struct PatcherOutcome
{
    PatcherResult result = PatcherResult::NotLoaded;
    // NotLoaded: why, for the debug log. Failed: the patcher's message. Empty otherwise.
    QString text;
};

// Runs a verified patcher library: makes its directory searchable for its dependencies, loads it,
// calls its "Patch" once with the game directory and unloads it. On Windows in this process;
// elsewhere in the 32-bit patcher host through Wine. Blocks until the patcher is done: a first
// run in a new Wine prefix takes many seconds.
PatcherOutcome runPatcher(const QString &libraryPath, const QDir &gameDirectory);
