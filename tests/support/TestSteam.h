#pragma once

#include <QString>
#include <QStringList>

// Steam's files as Steam writes them, in a home folder of the test's own.

// An installation at the folder under home ("~/.local/share/Steam" and the like) whose
// "libraryfolders.vdf" lists itself and then the libraries. Returns its path.
QString writeSteamRoot(const QString &home, const QString &rootUnderHome,
                       const QStringList &libraries = QStringList());

// A game folder with "Velmora.exe" under the library's "steamapps/common", and its app manifest.
// Returns its path.
QString addSteamGame(const QString &library, const QString &folder, const QString &appId);

// The app manifest alone, for a game folder made otherwise.
void writeAppManifest(const QString &library, const QString &folder, const QString &appId);

// A user's "localconfig.vdf" that gives the app these launch options (a null string: none).
void writeSteamLaunchOptions(const QString &steamRoot, const QString &user, const QString &appId,
                             const QString &options);
