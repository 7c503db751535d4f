#include "RowRefresh.h"

#include <QAbstractItemModel>
#include <QPersistentModelIndex>

void refreshRow(const QPersistentModelIndex &row)
{
    if (!row.isValid())
        return;
    auto *model = const_cast<QAbstractItemModel *>(row.model());
    const int lastColumn = model->columnCount(QModelIndex()) - 1;
    emit model->dataChanged(row.sibling(row.row(), 0), row.sibling(row.row(), lastColumn), {});
}
