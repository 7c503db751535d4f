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

ModlistFilter::ModlistFilter(ModlistModel *mods) : QSortFilterProxyModel(nullptr), mods(mods)
{
    mods->setParent(this);
    // Connected before the sort hears of the change: a row whose "Last Installed" changed takes
    // its new place. A change of the update marks alone moves no row.
    connect(mods, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QVector<int> &roles) {
                if (sortColumn() == lastInstalledColumn
                    && (roles.isEmpty() || roles.contains(Qt::DisplayRole)))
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
    foldNames();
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

// Once, when first needed: a catalogue of 100,000 shows sooner, and most are never searched.
void ModlistFilter::foldNames()
{
    if (!foldedNames.isEmpty())
        return;
    const int rows = mods->rowCount();
    foldedNames.reserve(rows);
    for (int row = 0; row < rows; ++row)
        foldedNames.append(foldedForSearch(mods->modAt(row).displayName));
}

QVector<QString> ModlistFilter::sortTexts(int column)
{
    if (column == 0) {
        foldNames();
        return foldedNames;
    }
    const int rows = mods->rowCount();
    QVector<QString> texts;
    texts.reserve(rows);
    if (column != lastInstalledColumn) {
        for (int row = 0; row < rows; ++row)
            texts.append(mods->modAt(row).version);
        return texts;
    }
    QVector<QString> ids;
    ids.reserve(rows);
    for (int row = 0; row < rows; ++row)
        ids.append(mods->modAt(row).id);
    for (const QVariant &installed : installedVersions(ids))
        texts.append(installed.toString());
    return texts;
}

// Names as they are searched, without regard to case or accents; equal texts in the catalogue's
// order, whatever order the rows had before.
void ModlistFilter::rankRows(int column)
{
    ranks.clear();
    if (column < 0)
        return;
    const QVector<QString> texts = sortTexts(column);
    QVector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&texts](int left, int right) {
        return sortsBefore(texts.at(left), texts.at(right));
    });
    ranks.resize(order.size());
    for (int place = 0; place < order.size(); ++place)
        ranks[order[place]] = place;
}
