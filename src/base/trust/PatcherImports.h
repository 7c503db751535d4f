#pragma once

#include "ByteRange.h"

#include <QString>

// Whether a patcher may load nothing but Windows' own libraries besides itself: every library that
// its import and delay-load tables name is a system library (PatcherImports.cpp lists them), by
// name, case aside. On OtherLibrary, reason receives the first other library's name as the file
// spells it (Latin-1); on Unreadable, why the tables cannot be read.
enum class PatcherImports { SystemLibrariesOnly, OtherLibrary, Unreadable };
PatcherImports checkPatcherImports(ByteRange image, QString *reason);
