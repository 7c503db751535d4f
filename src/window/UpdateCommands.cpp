#include "KavraVodavi.h"
#include "ui_KavraVodavi.h"

#include "catalogue/InstalledVersionsHere.h"
#include "catalogue/RowRefresh.h"
#include "catalogue/UpdateMarks.h"
#include "jobs/ModInstallJob.h"

#include <QLabel>

void KavraVodavi::showUpdateState()
{
    // The heads of the records alone: quick however many files the mods wrote.
    updates = markUpdates(ui->tabWidget, InstalledVersionsHere::of(game.gameDirectory));
    updatesLabel->setText(tr("%n updates available", nullptr, updates.size()));
    updatesLabel->setVisible(!updates.isEmpty());
    ui->actionUpdateAll->setEnabled(!updates.isEmpty());
}

void KavraVodavi::updateAll()
{
    updatesToInstall = updates;
    installNextUpdate();
}

// Called whenever no job runs any more: the installation before, and the mod loader it may have
// asked for, are over.
void KavraVodavi::installNextUpdate()
{
    if (updatesToInstall.isEmpty())
        return;
    const Mod mod = updatesToInstall.takeFirst();
    ModInstallJob *job =
        newInstallJob(mod, [this, id = mod.id] { refreshRowsOf(ui->tabWidget, id); });
    // Before the reporter hears the end, which may start the next.
    connect(job, &Job::finished, this, [this](JobResult result) {
        if (result != JobResult::Succeeded)
            updatesToInstall.clear();
    });
    downloadMod(job);
}
