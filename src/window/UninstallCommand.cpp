/*
 * Uninstalls a mod from the main window. It first checks that the mod has something recorded to
 * remove, then asks the player, then starts an UninstallJob that the window's reporter follows.
 * When the job reports the mod uninstalled, that mod's rows in the catalogue tabs are refreshed.
 * The question and the answer are both written to the run log.
 */
#include "KavraVodavi.h"
#include "ui_KavraVodavi.h"

#include "base/installation/InstallationRecord.h"
#include "base/installation/RecordRepair.h"
#include "base/log/RunLog.h"
#include "base/records/Mod.h"
#include "catalogue/ModlistTableLookup.h"
#include "catalogue/RowRefresh.h"
#include "jobs/UninstallJob.h"
#include "window/JobReporter.h"

#include <QMessageBox>
#include <QTabWidget>

namespace {

bool confirmUninstall(QWidget *parent, const QDir &gameDirectory, const Mod &mod)
{
    // A record that cannot be used is confirmed too: the uninstall then says why it changes
    // nothing.
    RecordHead head;
    readRecordHead(gameDirectory, mod.id, &head);
    QString text = KavraVodavi::tr("Uninstall %1? Its files are taken out of the game directory "
                                   "and the files it replaced or removed are put back.")
                       .arg(quotedName(mod));
    // The patcher warning is appended only when the record head says a patcher ran. For such a mod
    // the text gains a second paragraph after a blank line.
    if (head.ranPatcher) {
        text += KavraVodavi::tr("\n\nThis mod ran a patcher when it was installed: the patcher's "
                                "changes cannot be taken back.");
    }
    QMessageBox box(QMessageBox::Question, KavraVodavi::tr("Uninstall"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default button, so pressing Return without choosing leaves the mod installed.
    box.setDefaultButton(QMessageBox::No);
    RunLog::write(QStringLiteral("question"), box.windowTitle() + QStringLiteral(": ") + text);
    // exec() blocks until the box closes. Any result other than Yes, including closing the box,
    // counts as a refusal.
    const bool confirmed = box.exec() == QMessageBox::Yes;
    RunLog::write(QStringLiteral("answer"),
                  confirmed ? QStringLiteral("Yes") : QStringLiteral("No"));
    return confirmed;
}

} // namespace

void KavraVodavi::uninstallSelectedMod()
{
    // Does nothing when the current tab has no selected mod.
    if (const std::optional<SelectedMod> selected = selectedMod(ui->tabWidget))
        uninstallMod(selected->mod, this);
}

Job *KavraVodavi::uninstallMod(const Mod &mod, QWidget *askingFrom)
{
    // Returns null without asking when nothing is recorded for the mod, and also when the player
    // refuses. Callers get a job only when one was actually started.
    if (!hasSomethingToUninstall(game.gameDirectory, mod.id)
        || !confirmUninstall(askingFrom, game.gameDirectory, mod))
        return nullptr;
    auto *job = new UninstallJob(this, mod, game.gameDirectory);
    // The id is captured by value, so the refresh does not depend on the caller's Mod still
    // existing when the signal arrives.
    connect(job, &UninstallJob::modUninstalled, this,
            [this, id = mod.id] { refreshRowsOf(ui->tabWidget, id); });
    reporter->follow(job);
    job->start();
    return job;
}
