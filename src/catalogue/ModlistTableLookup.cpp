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

QModelIndex selectedModRow(QTabWidget *tabs)
{
    QTableView *table = currentModlistTable(tabs);
    if (!table || !table->selectionModel())
        return QModelIndex();
    const QModelIndexList selected = table->selectionModel()->selectedRows(0);
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

std::optional<SelectedMod> selectedMod(QTabWidget *tabs)
{
    const QModelIndex row = selectedModRow(tabs);
    if (!row.isValid())
        return std::nullopt;
    return SelectedMod {row.data(Qt::UserRole).value<Mod>(), QPersistentModelIndex(row)};
}
