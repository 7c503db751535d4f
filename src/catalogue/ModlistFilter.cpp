#include "ModlistFilter.h"

#include "base/records/InstalledVersions.h"
#include "base/records/Mod.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/SearchFolding.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int lastInstalledColumn = 2;

// Empty cells after the others; texts without regard to case.
bool sortsBefore(const QString &left, const QString &right)
{
    if (left.isEmpty() != right.isEmpty())
        return right.isEmpty();
    return left.compare(right, Qt::CaseInsensitive) < 0;
}

} // namespace

ModlistFilter::ModlistFilter(ModlistModel *mods) : QSortFilterProxyModel(nullptr)
{
    mods->setParent(this);
    const int rows = mods->rowCount();
    foldedNames.reserve(rows);
    ids.reserve(rows);
    versions.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const Mod mod = mods->index(row, 0).data(Qt::UserRole).value<Mod>();
        foldedNames.append(foldedForSearch(mod.displayName));
        ids.append(mod.id);
        versions.append(mod.version);
    }
    // Connected before the sort hears of the change: a row whose "Last Installed" changed takes
    // its new place.
    connect(mods, &QAbstractItemModel::dataChanged, this, [this] {
        if (sortColumn() == lastInstalledColumn)
            rankRows(lastInstalledColumn);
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
    rankRows(column);
    QSortFilterProxyModel::sort(column, order);
}

bool ModlistFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return foldedSearch.isEmpty() || foldedNames.at(sourceRow).contains(foldedSearch);
}

bool ModlistFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return ranks.at(left.row()) < ranks.at(right.row());
}

// Names as they are searched, without regard to case or accents; equal texts in the catalogue's
// order, whatever order the rows had before.
void ModlistFilter::rankRows(int column)
{
    ranks.clear();
    if (column < 0)
        return;
    QVector<QString> texts;
    if (column == 0) {
        texts = foldedNames;
    } else if (column == 1) {
        texts = versions;
    } else {
        texts.reserve(ids.size());
        for (const QVariant &installed : installedVersions(ids))
            texts.append(installed.toString());
    }
    QVector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&texts](int left, int right) {
        return sortsBefore(texts.at(left), texts.at(right));
    });
    ranks.resize(order.size());
    for (int place = 0; place < order.size(); ++place)
        ranks[order[place]] = place;
}
