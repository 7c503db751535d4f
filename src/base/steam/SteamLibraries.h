#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A game as a Steam installation keeps it: the installation (where "userdata" is), the library
// folder that holds the game, the game's own folder under "steamapps/common", and its app id.
struct SteamGame
{
    QString steamRoot;
    QString library;
    QString gameDirectory;
    QString appId;
};

// The Steam installations in the home folder, native, Flatpak and Snap, each once even where one
// path is a link to another.
QStringList steamRoots(const QString &home);

// The library folders of one installation: those of its "libraryfolders.vdf" in the file's
// order, the installation's own first when the file does not list it.
QStringList steamLibraries(const QString &steamRoot);

// The first game folder of any library that holds the executable, with its app id.
std::optional<SteamGame> findSteamGame(const QString &home, const QString &executable);

// The game when the directory is a game folder of a library that an installation in the home
// folder knows and that has a manifest for it.
std::optional<SteamGame> steamGameAt(const QString &home, const QString &gameDirectory);
