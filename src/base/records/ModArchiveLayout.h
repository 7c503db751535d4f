#pragma once

#include <QLatin1String>

// The files that a mod's archive gives a meaning to at its root, rather than merging them into the
// game directory. The catalogue's publisher reads the same names.

// The list of game files that the installation removes, one per line.
inline const QLatin1String deleteListFileName("DELETE");
// The text shown to the player once the mod is installed.
inline const QLatin1String notesFileName("NOTES");
// A signed library run once, before the merge.
inline const QLatin1String patcherFileName("patcher.dll");
// The mod loader: its file in the game directory and at the root of a mod-loader archive.
inline const QLatin1String modLoaderFileName("dinput8.dll");
