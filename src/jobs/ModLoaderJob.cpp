/*
 * Installs the mod loader as a ModArchiveJob whose record comes from the archive digest in the
 * game context. The extracted library is placed off the window's thread.
 */
#include "ModLoaderJob.h"

#include "base/installation/StagingFolder.h"
#include "jobs/BoxTexts.h"
#include "jobs/ModLoader.h"
#include "jobs/OffThread.h"

namespace {

// Only the id, name and digest are set. The id is the job's target, so only one such job runs at a
// time.
Mod modLoaderRecord(const QString &archiveSha256)
{
    Mod loader;
    loader.id = QStringLiteral("mod-loader");
    loader.displayName = QStringLiteral("Mod Loader");
    loader.sha256 = archiveSha256;
    return loader;
}

} // namespace

ModLoaderJob::ModLoaderJob(QObject *parent, const GameContext &game)
    : ModArchiveJob(parent, modLoaderRecord(game.modLoaderArchiveSha256), game)
{
}

void ModLoaderJob::installExtracted(const std::shared_ptr<StagingFolder> &extracted)
{
    // Placing the loader runs to its end, so Cancel is withdrawn before it starts.
    setCancellable(false);
    runOffThread<QString>(
        this,
        [extracted, gameDirectory = game.gameDirectory](WorkReport &) {
            return placeModLoader(QDir(extracted->path()), gameDirectory);
        },
        [this](const QString &failureLine) {
            // placeModLoader already returns a formatted status line.
            if (!failureLine.isEmpty()) {
                reportFailure(failureLine, BoxText::translated(BoxText::installingModLoaderFailed));
            } else {
                emit modLoaderInstalled();
                emit statusLine(tr("Done."));
            }
            endIdle();
        });
}
