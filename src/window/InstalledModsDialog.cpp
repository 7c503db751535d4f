/*
 * Lists the mods recorded in the game directory in a sortable table and uninstalls the selected
 * one through the caller's starter. Each row's name item keeps its index into mods, so the row can
 * be found again after a sort. While an uninstall job runs, Uninstall stays disabled. When the job
 * finishes, the list is read again from the records.
 */
#include "InstalledModsDialog.h"

#include "base/records/VisibleText.h"
#include "jobs/Job.h"

#include <QHeaderView>
#include <QPushButton>

namespace {

enum Column { NameColumn, VersionColumn, InstalledColumn };

} // namespace

InstalledModsDialog::InstalledModsDialog(QWidget *parent, const QDir &gameDirectory,
                                         const UninstallStarter &uninstall)
    : QDialog(parent), gameDirectory(gameDirectory), uninstall(uninstall)
{
    ui.setupUi(this);
    ui.modTable->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    connect(ui.modTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &InstalledModsDialog::followSelection);
    connect(ui.uninstallButton, &QPushButton::clicked, this,
            &InstalledModsDialog::uninstallSelected);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showMods();
}

void InstalledModsDialog::showMods()
{
    mods = installedMods(gameDirectory);
    // Rows would move while they are filled.
    ui.modTable->setSortingEnabled(false);
    ui.modTable->clearContents();
    ui.modTable->setRowCount(mods.size());
    for (int row = 0; row < mods.size(); ++row) {
        const InstalledMod &mod = mods.at(row);
        auto *name = new QTableWidgetItem(visibleText(mod.displayName));
        // The index into mods stays with the item through the sort below, which moves rows away
        // from the order they were filled in.
        name->setData(Qt::UserRole, row);
        ui.modTable->setItem(row, NameColumn, name);
        ui.modTable->setItem(row, VersionColumn, new QTableWidgetItem(visibleText(mod.version)));
        auto *installed = new QTableWidgetItem;
        if (mod.installedAt.isValid())
            installed->setData(Qt::DisplayRole, mod.installedAt.toLocalTime());
        ui.modTable->setItem(row, InstalledColumn, installed);
    }
    ui.modTable->setSortingEnabled(true);
    ui.modTable->sortByColumn(NameColumn, Qt::AscendingOrder);
    ui.modTable->resizeColumnToContents(VersionColumn);
    ui.modTable->resizeColumnToContents(InstalledColumn);
    followSelection();
}

void InstalledModsDialog::uninstallSelected()
{
    const QList<QTableWidgetItem *> selected = ui.modTable->selectedItems();
    if (selected.isEmpty() || uninstalling)
        return;
    // Whichever cell of the row is selected, the lookup goes to that row's name item, the one that
    // carries the index.
    const QTableWidgetItem *name = ui.modTable->item(selected.first()->row(), NameColumn);
    const InstalledMod &installed = mods.at(name->data(Qt::UserRole).toInt());
    Mod mod;
    mod.id = installed.id;
    mod.displayName = installed.displayName;
    mod.version = installed.version;
    Job *job = uninstall(this, mod);
    if (!job)
        return;
    // Set only once a job exists, so a declined question or nothing to take out leaves Uninstall
    // usable.
    uninstalling = true;
    followSelection();
    connect(job, &Job::finished, this, [this] {
        // The flag is cleared before showMods, whose followSelection then judges the button from
        // the fresh list.
        uninstalling = false;
        showMods();
    });
}

void InstalledModsDialog::followSelection()
{
    ui.uninstallButton->setEnabled(!uninstalling && !ui.modTable->selectedItems().isEmpty());
}
