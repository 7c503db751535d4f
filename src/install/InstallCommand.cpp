#include "window/KavraVodavi.h"

#include "base/records/Mod.h"
#include "catalogue/ModlistTableLookup.h"
#include "install/ModInstallation.h"

void KavraVodavi::installSelectedMod()
{
    const QModelIndex row = selectedModRow(ui.tabWidget);
    if (!row.isValid())
        return;
    const Mod mod = row.data(Qt::UserRole).value<Mod>();
    const QPersistentModelIndex capturedRow(row);
    downloadMod(mod, [this, mod, capturedRow](const QTemporaryDir &directory) {
        installMod(this, mod, capturedRow, directory);
    });
}
