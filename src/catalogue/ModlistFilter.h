#pragma once

#include <QHash>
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
    QString sortText(int sourceRow, int column) const;

    // Read once: the rows never change, and a keystroke or a sort compares them all, many times.
    struct Row
    {
        QString foldedName;
        QString id;
        QString version;
    };
    QVector<Row> rows;
    // "Last Installed" as the settings hold it, read once a row until the row changes.
    mutable QHash<int, QString> installedVersions;
    QString foldedSearch;
};
