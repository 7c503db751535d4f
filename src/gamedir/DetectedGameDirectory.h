#pragma once

#include <QLatin1String>
#include <QString>

// The game's executable, by which a game directory is known.
inline const QLatin1String gameExecutableName("Velmora.exe");

// Where the game was installed, as the platform knows it: on Windows the installer's registry
// record, elsewhere the first Steam library of the home folder that holds the executable. Empty
// when neither says.
QString detectedGameDirectory();
