/*
 * Decides whether to suggest Steam launch options that load the mod loader's DLL natively, and
 * remembers the directories where the user declined. Off Windows only; on Windows it never
 * suggests.
 */
#include "LaunchOptionsSuggestion.h"

#include "base/records/ModArchiveLayout.h"

#include <QSettings>
#include <QStringList>

#ifndef Q_OS_WIN
#include "base/steam/SteamLaunchOptions.h"
#include "base/steam/SteamLibraries.h"
#include "base/steam/WineDllOverrides.h"

#include <QFileInfo>

#include <algorithm>
#endif

namespace {

const QString dismissedKey = QStringLiteral("steam/launch_options_dismissed");

} // namespace

std::optional<QString> launchOptionsToSuggest(const QDir &gameDirectory)
{
#ifdef Q_OS_WIN
    Q_UNUSED(gameDirectory);
    return std::nullopt;
#else
    // Nothing is suggested when the loader file is missing from the directory or the directory was
    // dismissed, compared by absolute path.
    if (!QFileInfo(gameDirectory.filePath(modLoaderFileName)).isFile()
        || QSettings().value(dismissedKey).toStringList().contains(gameDirectory.absolutePath()))
        return std::nullopt;
    const std::optional<SteamGame> game =
        steamGameAt(QDir::homePath(), gameDirectory.absolutePath());
    if (!game)
        return std::nullopt;
    const QStringList options = steamLaunchOptions(*game);
    // Any existing line that already overrides the DLL to native stops the suggestion.
    if (std::any_of(options.cbegin(), options.cend(), [](const QString &line) {
            return overridesDllToNative(line, modLoaderFileName);
        }))
        return std::nullopt;
    // The suggestion builds on the first launch options line, or on an empty string when there are
    // none.
    return launchOptionsWithNativeDll(options.value(0), modLoaderFileName);
#endif
}

void dismissLaunchOptionsSuggestion(const QDir &gameDirectory)
{
    QSettings settings;
    QStringList dismissed = settings.value(dismissedKey).toStringList();
    // Each directory is stored once, so repeated dismissals do not grow the list.
    if (!dismissed.contains(gameDirectory.absolutePath()))
        settings.setValue(dismissedKey, dismissed << gameDirectory.absolutePath());
}
