/*
 * Finds the catalogue table and model behind a tab page, and turns the current selection into a
 * mod plus a row that lasts. The path runs from the current tab to its table, from the shown row
 * through each proxy down to the source row, and from that row's Qt::UserRole to a usable Mod.
 * selectedMod chains these steps, so a command gets both the mod and a row that later sorting or
 * filtering does not move.
 */
#include "ModlistTableLookup.h"

#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTabWidget.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>

QTableView *findModlistTable(QWidget *page)
{
    // A catalogue page is asked first, so its form gets made before any search. qobject_cast of a
    // null pointer yields null, so a null page falls through to the check below.
    if (auto *catalogue = qobject_cast<ModlistTabWidget *>(page))
        return catalogue->table();
    if (!page)
        return nullptr;
    return page->findChild<QTableView *>(QStringLiteral("modlistTable"),
                                         Qt::FindChildrenRecursively);
}

ModlistModel *catalogueModelOfPage(QWidget *page)
{
    return page ? page->findChild<ModlistModel *>() : nullptr;
}

QTableView *currentModlistTable(QTabWidget *tabs)
{
    return findModlistTable(tabs->currentWidget());
}

QAbstractItemModel *catalogueModelOf(const QTableView *table)
{
    QAbstractItemModel *model = table->model();
    // Each proxy is unwrapped in turn: a filter over a sort over the catalogue model ends at the
    // catalogue model. A table with no proxy returns its own model.
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model))
        model = proxy->sourceModel();
    return model;
}

QModelIndex catalogueRow(const QModelIndex &shownRow)
{
    QModelIndex row = shownRow;
    // An invalid index has no model, so the loop never runs and the invalid index comes back
    // unchanged.
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(row.model()))
        row = proxy->mapToSource(row);
    return row;
}

std::optional<Mod> usableModOfRow(const QModelIndex &row)
{
    const Mod mod = row.data(Qt::UserRole).value<Mod>();
    if (!isUsable(mod))
        return std::nullopt;
    return mod;
}

QModelIndex selectedRow(QTabWidget *tabs)
{
    const QTableView *table = currentModlistTable(tabs);
    if (!table || !table->selectionModel())
        return QModelIndex();
    // When several rows are selected, only the first one counts.
    const QModelIndexList selected = table->selectionModel()->selectedRows(0);
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

std::optional<SelectedMod> selectedMod(QTabWidget *tabs)
{
    const QModelIndex row = selectedRow(tabs);
    if (!row.isValid())
        return std::nullopt;
    const std::optional<Mod> mod = usableModOfRow(row);
    if (!mod)
        return std::nullopt;
    // The persistent index is taken on the source row, not the shown one.
    return SelectedMod {*mod, QPersistentModelIndex(catalogueRow(row))};
}
