#include "ModlistModel.h"

#include "base/records/InstalledVersions.h"
#include "base/records/VisibleText.h"

#include <QJsonValue>

ModlistModel::ModlistModel(QJsonArray mods) : QAbstractTableModel(nullptr)
{
    modRecords.reserve(mods.size());
    modDetails.reserve(mods.size());
    for (const QJsonValue &mod : qAsConst(mods)) {
        modRecords.append(modFromJson(mod));
        modDetails.append(modDetailsFromJson(mod));
    }
}

// A table's cells have no children: only the root has rows and columns.
int ModlistModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : modRecords.size();
}

int ModlistModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ModlistModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == ModDetailsRole)
        return QVariant::fromValue(modDetails.at(index.row()));
    const Mod mod = modRecords.at(index.row());
    if (role == Qt::UserRole)
        return QVariant::fromValue(mod);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        return visibleText(mod.displayName);
    case 1:
        return visibleText(mod.version);
    case 2: {
        const QVariant installed = installedVersion(mod.id);
        return installed.isValid() ? visibleText(installed.toString()) : installed;
    }
    default:
        return QVariant();
    }
}

QVariant ModlistModel::headerData(int section, Qt::Orientation orientation, int role) const
{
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
