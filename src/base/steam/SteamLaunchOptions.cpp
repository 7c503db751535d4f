/*
 * Gathers a Steam game's LaunchOptions from each user's localconfig.vdf, newest file first, by
 * walking each configuration tree down to the game's app block.
 */
#include "SteamLaunchOptions.h"

#include "base/steam/KeyValues.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The user who used Steam last comes first: the line to copy starts from that user's options.
QFileInfoList localConfigurations(const QString &steamRoot)
{
    QFileInfoList configurations;
    const QDir userdata(QDir(steamRoot).filePath(QStringLiteral("userdata")));
    for (const QString &user : userdata.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QFileInfo file(userdata.filePath(user + QStringLiteral("/config/localconfig.vdf")));
        if (file.isFile())
            configurations << file;
    }
    // stable_sort keeps the name order from entryList among files that share a modification time.
    std::stable_sort(
        configurations.begin(), configurations.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    return configurations;
}

} // namespace

QStringList steamLaunchOptions(const SteamGame &game)
{
    QStringList options;
    // A file that cannot be read or parsed adds nothing. One without the app's block adds an empty
    // string, so every readable configuration has its entry.
    for (const QFileInfo &file : localConfigurations(game.steamRoot)) {
        const std::optional<KeyValues> configuration = readKeyValuesFile(file.filePath());
        if (!configuration)
            continue;
        const KeyValues *app = configuration->findBlock(
            {u"UserLocalConfigStore", u"Software", u"Valve", u"Steam", u"apps", game.appId});
        options << (app ? app->valueOf(u"LaunchOptions") : QString());
    }
    return options;
}
