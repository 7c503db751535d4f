#pragma once

#include <QString>

// Where the game was installed, as the platform knows it: on Windows the installer's registry
// record, elsewhere the first Steam library of the home folder that holds "Velmora.exe". Empty
// when neither says.
QString detectedGameDirectory();
