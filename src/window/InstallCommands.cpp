/*
 * Starts downloads and mod installations as jobs. Each job is handed to the reporter before it
 * starts, so the reporter's connections already hear its first signals. downloadMod turns away a
 * job whose target is already under way.
 */
#include "KavraVodavi.h"
#include "ui_KavraVodavi.h"

#include "catalogue/ModlistTableLookup.h"
#include "catalogue/RowRefresh.h"
#include "jobs/DownloadJob.h"
#include "jobs/ModInstallJob.h"
#include "jobs/ModLoaderJob.h"
#include "window/JobReporter.h"

void KavraVodavi::download(const QUrl &url, const QString &expectedSha256, QFile *target,
                           const DownloadContinuation &onDownloaded)
{
    auto *job = new DownloadJob(this, url, expectedSha256, target, onDownloaded);
    reporter->follow(job);
    job->start();
}

void KavraVodavi::downloadMod(ModArchiveJob *job)
{
    // A second click on Update, or a mod asking for the loader while it is being installed.
    if (reporter->isUnderWay(job->target())) {
        // The new job is deleted without starting; the one already under way goes on.
        delete job;
        return;
    }
    reporter->follow(job);
    job->start();
}

void KavraVodavi::installSelectedMod()
{
    const std::optional<SelectedMod> selected = selectedMod(ui->tabWidget);
    if (!selected)
        return;
    // The row is captured at the click, so the row that was selected then is the one refreshed
    // when the install ends.
    downloadMod(newInstallJob(selected->mod, [row = selected->row] { refreshRow(row); }));
}

ModInstallJob *KavraVodavi::newInstallJob(const Mod &mod, const std::function<void()> &onInstalled)
{
    auto *job = new ModInstallJob(this, mod, game);
    // A mod that needs the loader goes through updateModLoader and so through downloadMod's
    // same-target check.
    connect(job, &ModInstallJob::modLoaderNeeded, this, &KavraVodavi::updateModLoader);
    connect(job, &ModInstallJob::modInstalled, this, onInstalled);
    return job;
}

void KavraVodavi::updateModLoader()
{
    auto *job = new ModLoaderJob(this, game);
    connect(job, &ModLoaderJob::modLoaderInstalled, this, &KavraVodavi::markModLoaderInstalled);
    downloadMod(job);
}
