#include "InstallButtonRule.h"

#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QItemSelectionModel>
#include <QTableView>

void applyInstallButtonRuleForCurrentTab(KavraVodavi *window)
{
    QTableView *table = currentModlistTable(window->ui.tabWidget);
    if (!table || !table->selectionModel())
        return;
    window->ui.patchButton->setEnabled(!table->selectionModel()->selectedRows(0).isEmpty());
}

void applyInstallButtonRuleForSelection(KavraVodavi *window, const QItemSelection &selected)
{
    window->ui.patchButton->setEnabled(!selected.isEmpty());
}
