/*
 * Looks up the game directory by the platform's own means: the registry on Windows, Steam
 * libraries elsewhere.
 */
#include "DetectedGameDirectory.h"

#ifdef Q_OS_WIN
#include "gamedir/InstallerRegistry.h"
#else
#include "base/steam/SteamLibraries.h"

#include <QDir>
#endif

QString detectedGameDirectory()
{
#ifdef Q_OS_WIN
    return readInstallerRegistryPath();
#else
    const std::optional<SteamGame> game = findSteamGame(QDir::homePath(), gameExecutableName);
    return game ? game->gameDirectory : QString();
#endif
}
