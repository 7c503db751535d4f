#pragma once

#include "base/steam/SteamLibraries.h"

#include <QStringList>

// The game's launch options of every Steam user of its installation who has a local
// configuration, the most recently written first; empty for a user who set none.
QStringList steamLaunchOptions(const SteamGame &game);
