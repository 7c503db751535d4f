/*
 * Does the start-up work before the window exists: it clears the cache, runs the game-directory
 * prompt, logs the chosen directory and queues removal of staging leftovers on the global pool.
 */
#include "StartUp.h"

#include "base/installation/StagingFolder.h"
#include "base/log/RunLog.h"
#include "gamedir/GameDirectorySettings.h"
#include "gamedir/InstallationPathPrompt.h"
#include "jobs/CacheDirectory.h"

#include <QThreadPool>

std::optional<QDir> prepareStart()
{
    removeCacheDirectory(cacheDirectory());
    InstallationPathPrompt prompt;
    if (prompt.exec() != QDialog::Accepted)
        return std::nullopt;
    const QDir gameDirectory(absoluteGameDirectory(prompt.installationPath));
    RunLog::write(QStringLiteral("game"), QDir::toNativeSeparators(gameDirectory.path()));
    // The directory is captured by value, so the pool task does not depend on this frame.
    QThreadPool::globalInstance()->start(
        [gameDirectory] { removeStagingLeftovers(gameDirectory); });
    return gameDirectory;
}
