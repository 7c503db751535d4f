#pragma once

#include <QDir>
#include <QString>

#include <optional>

// Under Proton, Wine loads its own dinput8.dll rather than the mod loader unless the game's
// launch options override it. The full line of launch options to suggest, when the game
// directory is a Steam game's with the mod loader in it, no Steam user's options override the
// loader to native, and the player has not dismissed the suggestion for this directory. Never on
// Windows. Steam's files are only read.
std::optional<QString> launchOptionsToSuggest(const QDir &gameDirectory);

// The suggestion is not made again for this game directory.
void dismissLaunchOptionsSuggestion(const QDir &gameDirectory);
