#include "KavraVodavi.h"

#include "base/records/Mod.h"
#include "base/uninstall/RecordRepair.h"
#include "catalogue/ModlistTableLookup.h"
#include "catalogue/RowRefresh.h"
#include "jobs/UninstallJob.h"
#include "window/JobReporter.h"

#include <QMessageBox>

namespace {

bool confirmUninstall(QWidget *window, const Mod &mod, bool ranPatcher)
{
    QString text = QStringLiteral("Uninstall ") + quotedName(mod)
        + QStringLiteral("? Its files are taken out of the game directory and the files it "
                         "replaced or removed are put back.");
    if (ranPatcher) {
        text += QStringLiteral("\n\nThis mod ran a patcher when it was installed: the patcher's "
                               "changes cannot be taken back.");
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Uninstall"), text,
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void KavraVodavi::uninstallSelectedMod()
{
    const std::optional<SelectedMod> selected = selectedMod(ui.tabWidget);
    if (!selected)
        return;
    const Mod &mod = selected->mod;
    if (!hasSomethingToUninstall(game.gameDirectory, mod.id))
        return;
    // A record that cannot be used is confirmed too: the uninstall then says why it changes
    // nothing.
    InstallationRecord record;
    openInstallationRecord(game.gameDirectory, mod.id, &record);
    if (!confirmUninstall(this, mod, record.ranPatcher))
        return;

    auto *job = new UninstallJob(this, mod, game.gameDirectory);
    connect(job, &UninstallJob::modUninstalled, this, [row = selected->row] { refreshRow(row); });
    reporter->follow(job);
    job->start();
}
