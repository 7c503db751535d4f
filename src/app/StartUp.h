#pragma once

#include <QDir>

#include <optional>

// What the program does before its window exists: the cache of an earlier run goes (an update's
// installer with it), the player names the game directory, and what an installation that was
// killed left in our folder goes, off this thread. The game directory, absolute; none when the
// player cancelled the prompt: the program then ends.
std::optional<QDir> prepareStart();
