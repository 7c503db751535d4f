/*
 * Enables Install from the selection: for the page on screen by its selected mod, or on a change
 * by the row of the first newly selected cell.
 */
#include "InstallButtonRule.h"

#include "catalogue/ModlistTableLookup.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

void applyInstallButtonRuleForCurrentTab(QTabWidget *tabs, QPushButton *installButton)
{
    QTableView *table = currentModlistTable(tabs);
    // A table not yet made keeps the button as it was.
    if (!table || !table->selectionModel())
        return;
    installButton->setEnabled(selectedMod(tabs).has_value());
}

void applyInstallButtonRuleForSelection(QPushButton *installButton, const QItemSelection &selected)
{
    const QModelIndexList cells = selected.indexes();
    installButton->setEnabled(!cells.isEmpty() && usableModOfRow(cells.first()));
}
