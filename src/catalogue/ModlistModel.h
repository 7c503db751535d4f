#pragma once

#include "base/records/Catalogue.h"
#include "base/records/Mod.h"
#include "base/records/ModDetails.h"
#include "catalogue/InstalledVersionsHere.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVector>

// The mods of one catalogue category, one row each: "Name", "Version" and "Last Installed". The
// rows never change; "Last Installed" is read from the settings whenever a view asks, so an
// installation shows up at the next repaint. The cells show their texts visible as written
// (VisibleText.h); Qt::UserRole gives the row's Mod, exactly as the catalogue wrote it, on every
// column, and ModDetailsRole its ModDetails. A mod installed in this game directory at another
// version has its "Name" cell marked, with a tool tip that names both versions.
class ModlistModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { ModDetailsRole = Qt::UserRole + 1 };

    // The rows of a category read off the window's thread.
    explicit ModlistModel(const CatalogueCategory &category);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The record of a row, as Qt::UserRole gives it, without a copy.
    const Mod &modAt(int row) const { return modRecords.at(row); }

    // What is installed in the game directory now: the rows whose mark changed are repainted.
    void showInstalledHere(const InstalledVersionsHere &installed);
    // The mods of the rows marked, in the order of the rows.
    QList<Mod> modsWithOtherVersionHere() const;

private:
    QVariant updateMark(const Mod &mod, int role) const;

    QList<Mod> modRecords;
    InstalledVersionsHere installedHere;
    // Beside the records, row for row: a Mod stays the four strings that commands act on.
    QVector<ModDetails> modDetails; // one block: most rows have none
};
