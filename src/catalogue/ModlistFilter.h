#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QVector>

class ModlistModel;

// The rows of one catalogue category as its table shows them: those whose name holds the search,
// ignoring case and accents, in the order of the column the player sorted by, or the catalogue's
// own order until a header is clicked. It owns the category's model.
class ModlistFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ModlistFilter(ModlistModel *mods);

    // Every row when the text is empty.
    void setSearchText(const QString &text);
    bool searching() const { return !foldedSearch.isEmpty(); }

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void rankRows(int column);
    void foldNames();
    // What the column's cells sort by, row for row.
    QVector<QString> sortTexts(int column);

    const ModlistModel *mods;
    // Folded once: the rows never change, and every keystroke compares them all.
    QVector<QString> foldedNames;
    // Each row's place in the order of the sorted column: a keystroke sorts the rows it leaves
    // again, and two numbers compare faster than two texts, one of them read from the settings.
    QVector<int> ranks;
    QString foldedSearch;
};
