#pragma once

#include "base/records/Mod.h"

#include <QDir>
#include <QString>

class WorkReport;

// The patcher stage of an installation: the mod's patcher read once, verified against our signer
// and refused when it would load any library but the system's; then those very bytes run on the
// game directory. False when it failed; its status line is shown. ranPatcher becomes true once it
// was started, whatever it did.
bool runVerifiedPatcher(const Mod &mod, const QString &patcherPath, const QDir &gameDirectory,
                        bool *ranPatcher, WorkReport &report);
