/*
 * Table model of one catalogue category, with the name, the catalogue's version and the version
 * last installed as its columns. Each mod's details come under a role of their own. An update mark
 * shows in the first column when this game directory holds another version. showInstalledHere
 * swaps in the installed versions and signals only the rows whose mark changed.
 */
#include "ModlistModel.h"

#include "base/records/CatalogueBounds.h"
#include "base/records/InstalledVersions.h"
#include "base/records/VisibleText.h"

#include <QApplication>
#include <QIcon>
#include <QJsonValue>
#include <QStyle>

#include <utility>

namespace {

// A version recorded here, which an earlier catalogue may have given beyond today's bound.
QString shownVersion(const QString &installed)
{
    // An old, longer version is cut to today's name bound before it is made visible.
    return visibleText(cutToBound(installed, CatalogueBounds::nameLength));
}

} // namespace

ModlistModel::ModlistModel(const CatalogueCategory &category)
    : QAbstractTableModel(nullptr), modRecords(category.mods), modDetails(category.details)
{
}

// A table's cells have no children: only the root has rows and columns.
int ModlistModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : modRecords.size();
}

int ModlistModel::columnCount(const QModelIndex &parent) const
{
    // Name, Version and Last Installed, as headerData names them.
    return parent.isValid() ? 0 : 3;
}

QVariant ModlistModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Details sit in a list parallel to the mods, read by the same row.
    if (role == ModDetailsRole)
        return QVariant::fromValue(modDetails.at(index.row()));
    const Mod mod = modRecords.at(index.row());
    if (role == Qt::UserRole)
        return QVariant::fromValue(mod);
    // The mark shows only in the name column, as an icon and a tooltip from updateMark.
    if (index.column() == 0 && (role == Qt::DecorationRole || role == Qt::ToolTipRole))
        return updateMark(mod, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        return visibleText(mod.displayName);
    case 1:
        return visibleText(mod.version);
    case 2: {
        // A mod never installed keeps an invalid value, so the cell stays empty.
        const QVariant installed = installedVersion(mod.id);
        return installed.isValid() ? shownVersion(installed.toString()) : installed;
    }
    default:
        return QVariant();
    }
}

QVariant ModlistModel::updateMark(const Mod &mod, int role) const
{
    // Nothing for a mod not installed here, installed at the catalogue's version, or installed at
    // an unknown one.
    const std::optional<QString> installed = installedHere.otherVersionOf(mod);
    if (!installed)
        return QVariant();
    if (role == Qt::DecorationRole)
        return QApplication::style()->standardIcon(QStyle::SP_ArrowUp);
    // For example "Installed 1.2; 1.3 available".
    return tr("Installed %1; %2 available").arg(shownVersion(*installed), visibleText(mod.version));
}

void ModlistModel::showInstalledHere(const InstalledVersionsHere &installed)
{
    // The old versions stay, to compare each row's mark before and after.
    const InstalledVersionsHere before = std::exchange(installedHere, installed);
    // Nothing installed before or now, as at the first start: 100,000 rows need no look.
    if (before.isEmpty() && installed.isEmpty())
        return;
    for (int row = 0; row < modRecords.size(); ++row) {
        const Mod &mod = modRecords.at(row);
        // Only the icon and tooltip roles: without the display role, ModlistFilter does not rank a
        // table sorted by Last Installed again.
        if (before.otherVersionOf(mod) != installedHere.otherVersionOf(mod))
            emit dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole, Qt::ToolTipRole});
    }
}

QList<Mod> ModlistModel::modsWithOtherVersionHere() const
{
    QList<Mod> marked;
    // With nothing installed here no row can be marked, so the rows are not walked.
    if (installedHere.isEmpty())
        return marked;
    for (const Mod &mod : modRecords) {
        if (installedHere.otherVersionOf(mod))
            marked.append(mod);
    }
    return marked;
}

QVariant ModlistModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles get nothing.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Name");
    case 1:
        return tr("Version");
    case 2:
        return tr("Last Installed");
    default:
        return QVariant();
    }
}
