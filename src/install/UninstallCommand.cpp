/*
 * Uninstalls the mod selected in the tabs after asking for confirmation. Nothing happens when
 * there is no selection or nothing recorded to take back. The record is read only to decide on the
 * patcher warning; the uninstall itself works from the game directory and mod id. On success the
 * version is forgotten, the row is refreshed and any files left unchanged are listed.
 */
#include "window/KavraVodavi.h"

#include "base/records/InstalledVersions.h"
#include "base/records/Mod.h"
#include "base/uninstall/RecordRepair.h"
#include "base/uninstall/Uninstall.h"
#include "catalogue/ModlistTableLookup.h"
#include "catalogue/RowRefresh.h"
#include "window/Reporting.h"

#include <QModelIndex>

namespace {

bool confirmUninstall(KavraVodavi *window, const Mod &mod, bool ranPatcher)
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
    // No is the default button, so pressing Enter keeps the mod.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void reportLeftFiles(KavraVodavi *window, const Mod &mod, const QStringList &left)
{
    showMessageBox(window, QMessageBox::Warning, QStringLiteral("Uninstall"),
                   QString::number(left.size()) + QStringLiteral(" file(s) changed since ")
                       + quotedName(mod)
                       + QStringLiteral(" was installed were left as they are:\n\n")
                       + left.join(QLatin1Char('\n')));
}

} // namespace

void KavraVodavi::uninstallSelectedMod()
{
    const std::optional<SelectedMod> selected = selectedMod(ui.tabWidget);
    if (!selected)
        return;
    const Mod &mod = selected->mod;
    if (!hasSomethingToUninstall(installDir, mod.id))
        return;
    // A record that cannot be used is confirmed too: the uninstall then says why it changes
    // nothing.
    InstallationRecord record;
    // Its result is not checked; the confirmation is shown whatever it returns.
    openInstallationRecord(installDir, mod.id, &record);
    if (!confirmUninstall(this, mod, record.ranPatcher))
        return;

    // The busy state lasts for the whole uninstall and is left on both paths below.
    enterBusyState(this);
    showStatus(this, QStringLiteral("Uninstalling ") + quotedName(mod) + QStringLiteral("..."));
    const UninstallOutcome outcome = uninstallRecordedMod(installDir, mod.id);
    if (!outcome.succeeded) {
        reportFailure(this, QStringLiteral("ERROR: ") + outcome.error,
                      QStringLiteral("An error occurred uninstalling the mod. See the status bar "
                                     "for more information and try again later."));
    } else {
        // The version is cleared only on success, so after a failed uninstall the mod still shows
        // as installed.
        forgetInstalledVersion(mod.id);
        refreshRow(selected->row);
        showStatus(this, QStringLiteral("Done."));
        // Files changed since installation are kept; a successful uninstall still lists them.
        if (!outcome.leftAsTheyAre.isEmpty())
            reportLeftFiles(this, mod, outcome.leftAsTheyAre);
    }
    restoreIdleState(this);
}
