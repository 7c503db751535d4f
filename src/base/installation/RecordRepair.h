#pragma once

#include "base/installation/InstallationRecord.h"

// Reads the record of a mod and, where an installation was cut short (a crash, a power cut, a
// full disk), completes it from what is on the disk: a kept original always counts, and what a
// planned path holds now is what the mod left there. Kept originals without any record (left by
// an earlier version of the program) are adopted the same way. Missing only when there is neither
// a record nor a kept file.
RecordReading openInstallationRecord(const QDir &gameDirectory, const QString &modId,
                                     InstallationRecord *record, QString *reason = nullptr);

// Whether Uninstall has anything to do: a record, kept originals without one, or what an
// Uninstall cut short left.
bool hasSomethingToUninstall(const QDir &gameDirectory, const QString &modId);
