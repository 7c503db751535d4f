/*
 * Each call opens its own QSettings with the application's defaults, enters the "installed" group
 * and uses the mod id as the key. An empty id returns before any settings are opened; in the batch
 * read it yields an invalid variant for that slot.
 */
#include "InstalledVersions.h"

#include <QSettings>

namespace {

const QString installedGroup = QStringLiteral("installed");

} // namespace

QVariant installedVersion(const QString &modId)
{
    if (modId.isEmpty())
        return QVariant();
    QSettings settings;
    settings.beginGroup(installedGroup);
    return settings.value(modId);
}

QVector<QVariant> installedVersions(const QVector<QString> &modIds)
{
    QSettings settings;
    settings.beginGroup(installedGroup);
    QVector<QVariant> versions;
    versions.reserve(modIds.size());
    for (const QString &modId : modIds)
        versions.append(modId.isEmpty() ? QVariant() : settings.value(modId));
    return versions;
}

void recordInstalledVersion(const QString &modId, const QString &version)
{
    if (modId.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(installedGroup);
    settings.setValue(modId, version);
}

void forgetInstalledVersion(const QString &modId)
{
    // An empty key would remove the whole group: every mod's version.
    if (modId.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(installedGroup);
    settings.remove(modId);
}
