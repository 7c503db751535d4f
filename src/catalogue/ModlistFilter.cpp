#include "ModlistFilter.h"

#include "base/records/InstalledVersions.h"
#include "base/records/Mod.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/SearchFolding.h"

ModlistFilter::ModlistFilter(ModlistModel *mods) : QSortFilterProxyModel(nullptr)
{
    mods->setParent(this);
    const int count = mods->rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row) {
        const Mod mod = mods->index(row, 0).data(Qt::UserRole).value<Mod>();
        rows.append({foldedForSearch(mod.displayName), mod.id, mod.version});
    }
    // Connected first, so that a sort that takes the change in reads the row again.
    connect(mods, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    installedVersions.remove(row);
            });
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

void ModlistFilter::sort(int column, Qt::SortOrder order)
{
    installedVersions.clear();
    QSortFilterProxyModel::sort(column, order);
}

bool ModlistFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return foldedSearch.isEmpty() || rows.at(sourceRow).foldedName.contains(foldedSearch);
}

// Names sort as they are searched, without regard to case or accents; empty cells come after the
// others, and equal ones in the catalogue's order, whatever order they had before.
bool ModlistFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString leftText = sortText(left.row(), left.column());
    const QString rightText = sortText(right.row(), right.column());
    if (leftText.isEmpty() != rightText.isEmpty())
        return rightText.isEmpty();
    const int order = leftText.compare(rightText, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : left.row() < right.row();
}

QString ModlistFilter::sortText(int sourceRow, int column) const
{
    const Row &row = rows.at(sourceRow);
    switch (column) {
    case 0:
        return row.foldedName;
    case 1:
        return row.version;
    default: {
        auto known = installedVersions.constFind(sourceRow);
        if (known == installedVersions.constEnd())
            known = installedVersions.insert(sourceRow, installedVersion(row.id).toString());
        return *known;
    }
    }
}
