#include "RowRefresh.h"

#include "base/records/Mod.h"
#include "catalogue/ModlistTableLookup.h"

#include <QAbstractItemModel>
#include <QPersistentModelIndex>
#include <QTabWidget>
#include <QTableView>

void refreshRow(const QPersistentModelIndex &row)
{
    if (!row.isValid())
        return;
    auto *model = const_cast<QAbstractItemModel *>(row.model());
    const int lastColumn = model->columnCount(QModelIndex()) - 1;
    emit model->dataChanged(row.sibling(row.row(), 0), row.sibling(row.row(), lastColumn), {});
}

void refreshRowsOf(QTabWidget *tabs, const QString &modId)
{
    for (int page = 0; page < tabs->count(); ++page) {
        const QTableView *table = findModlistTable(tabs->widget(page));
        const QAbstractItemModel *model = table ? table->model() : nullptr;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(Qt::UserRole).value<Mod>().id == modId)
                refreshRow(index);
        }
    }
}
