#include "window/KavraVodavi.h"

#include "base/records/Mod.h"
#include "catalogue/ModlistTableLookup.h"
#include "install/ModInstallation.h"

#include <QItemSelectionModel>
#include <QTableView>

void KavraVodavi::installSelectedMod()
{
    QTableView *table = currentModlistTable(ui.tabWidget);
    if (!table || !table->selectionModel())
        return;
    const QModelIndexList selected = table->selectionModel()->selectedRows(0);
    if (selected.isEmpty())
        return;
    const QModelIndex row = selected.first();
    const Mod mod = row.data(Qt::UserRole).value<Mod>();
    const QPersistentModelIndex capturedRow(row);
    downloadMod(mod, [this, mod, capturedRow](const QTemporaryDir &directory) {
        installMod(this, mod, capturedRow, directory);
    });
}
