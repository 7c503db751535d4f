#include "InstallButtonRule.h"

#include "catalogue/ModlistTableLookup.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

void applyInstallButtonRuleForCurrentTab(QTabWidget *tabs, QPushButton *installButton)
{
    QTableView *table = currentModlistTable(tabs);
    if (!table || !table->selectionModel())
        return;
    installButton->setEnabled(!table->selectionModel()->selectedRows(0).isEmpty());
}

void applyInstallButtonRuleForSelection(QPushButton *installButton, const QItemSelection &selected)
{
    installButton->setEnabled(!selected.isEmpty());
}
