/*
 * Downloads the mod selected in the tabs and installs it for its row; with no selection, nothing
 * happens.
 */
#include "window/KavraVodavi.h"

#include "catalogue/ModlistTableLookup.h"
#include "install/ModInstallation.h"

void KavraVodavi::installSelectedMod()
{
    const std::optional<SelectedMod> selected = selectedMod(ui.tabWidget);
    if (!selected)
        return;
    downloadMod(selected->mod, [this, selected = *selected](const QTemporaryDir &directory) {
        installMod(this, selected.mod, selected.row, directory);
    });
}
