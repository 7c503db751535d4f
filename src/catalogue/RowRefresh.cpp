#include "RowRefresh.h"

#include "base/records/Mod.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTableLookup.h"

#include <QAbstractItemModel>
#include <QPersistentModelIndex>
#include <QTabWidget>

void refreshRow(const QPersistentModelIndex &row)
{
    if (!row.isValid())
        return;
    // Told to the catalogue's own model, a search or a sort over it takes the change in too.
    const QModelIndex changed = catalogueRow(row);
    auto *model = const_cast<QAbstractItemModel *>(changed.model());
    const int lastColumn = model->columnCount(QModelIndex()) - 1;
    emit model->dataChanged(changed.siblingAtColumn(0), changed.siblingAtColumn(lastColumn), {});
}

void refreshRowsOf(QTabWidget *tabs, const QString &modId)
{
    for (int page = 0; page < tabs->count(); ++page) {
        // Every row, those a search hides included, and in an order no sort changes meanwhile.
        const ModlistModel *model = catalogueModelOfPage(tabs->widget(page));
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(Qt::UserRole).value<Mod>().id == modId)
                refreshRow(index);
        }
    }
}
