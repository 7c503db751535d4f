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

std::optional<Mod> usableModOfRow(const QModelIndex &row)
{
    const Mod mod = row.data(Qt::UserRole).value<Mod>();
    if (!hasUsableId(mod))
        return std::nullopt;
    return mod;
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
    const std::optional<Mod> mod = usableModOfRow(row);
    if (!mod)
        return std::nullopt;
    return SelectedMod {*mod, QPersistentModelIndex(row)};
}
