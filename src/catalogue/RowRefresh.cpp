#include "RowRefresh.h"

#include "catalogue/ModlistTableLookup.h"

#include <QAbstractItemModel>
#include <QPersistentModelIndex>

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
