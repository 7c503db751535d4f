#include "ModlistFilter.h"

#include "base/records/Mod.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/SearchFolding.h"

ModlistFilter::ModlistFilter(ModlistModel *mods) : QSortFilterProxyModel(nullptr)
{
    mods->setParent(this);
    const int rows = mods->rowCount();
    foldedNames.reserve(rows);
    for (int row = 0; row < rows; ++row)
        foldedNames.append(
            foldedForSearch(mods->index(row, 0).data(Qt::UserRole).value<Mod>().displayName));
    setSourceModel(mods);
}

void ModlistFilter::setSearchText(const QString &text)
{
    const QString folded = foldedForSearch(text);
    if (folded == foldedSearch)
        return;
    foldedSearch = folded;
    // One change of the layout: filtering row by row would tell the views of every range of
    // rows that went or came, one by one.
    invalidate();
}

bool ModlistFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return foldedSearch.isEmpty() || foldedNames.at(sourceRow).contains(foldedSearch);
}

// Names sort as they are searched, without regard to case or accents; equal ones keep the
// catalogue's order.
bool ModlistFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.column() != 0)
        return QSortFilterProxyModel::lessThan(left, right);
    return foldedNames.at(left.row()) < foldedNames.at(right.row());
}
