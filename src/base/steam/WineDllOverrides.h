#pragma once

#include <QString>

// Launch options, as Steam runs them through a shell with "%command%" for the game, read and
// changed for Wine's WINEDLLOVERRIDES. A DLL is named with or without ".dll", in any case.

// True when the options set WINEDLLOVERRIDES so that Wine loads the DLL from the game's folder
// first ("n" or "n,b").
bool overridesDllToNative(const QString &launchOptions, const QString &dll);

// The options with that override: added to a WINEDLLOVERRIDES already there (the DLL's own
// entries replaced), else set at the start of the line, so that it reaches the game through any
// wrapper command. Options without "%command%" are arguments of the game, and follow it.
QString launchOptionsWithNativeDll(const QString &launchOptions, const QString &dll);
