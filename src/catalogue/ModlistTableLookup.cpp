#include "ModlistTableLookup.h"

#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>

QTableView *findModlistTable(QWidget *page)
{
    if (!page)
        return nullptr;
    return page->findChild<QTableView *>(QStringLiteral("modlistTable"),
                                         Qt::FindChildrenRecursively);
}

QTableView *currentModlistTable(QTabWidget *tabs)
{
    return findModlistTable(tabs->currentWidget());
}

std::optional<SelectedMod> selectedMod(QTabWidget *tabs)
{
    const QTableView *table = currentModlistTable(tabs);
    if (!table || !table->selectionModel())
        return std::nullopt;
    const QModelIndexList selected = table->selectionModel()->selectedRows(0);
    if (selected.isEmpty())
        return std::nullopt;
    const QModelIndex row = selected.first();
    return SelectedMod {row.data(Qt::UserRole).value<Mod>(), QPersistentModelIndex(row)};
}
