#pragma once

#include <QString>

// Wine for a test process: the run's 32-bit prefix that ctest names in WINEPREFIX
// (scripts/wine32-prefix) or, for a test started by hand, a new one under root that Wine sets up on
// its first run. Returns what is missing, or an empty string.
QString prepareWineForTests(const QString &root);
