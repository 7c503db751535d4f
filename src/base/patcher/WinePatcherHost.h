#pragma once

#include "base/patcher/PatcherRunner.h"

// The patcher host, a 32-bit Windows program installed beside the application, run with "wine"
// from PATH in the player's Wine prefix. Judged by what the host prints alone: Wine without its
// 32-bit part prints nothing and exits with status 0.
PatcherResult runPatcherThroughWine(const QString &libraryPath, const QDir &gameDirectory,
                                    QString *reason);

// The host beside the program (a build tree), else where "cmake --install" puts it, in
// libexec; empty when neither holds it.
QString findPatcherHost(const QString &programDirectory);
