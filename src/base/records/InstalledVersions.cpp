#include "InstalledVersions.h"

#include <QSettings>

namespace {

const QString installedGroup = QStringLiteral("installed");

} // namespace

QVariant installedVersion(const QString &modId)
{
    QSettings settings;
    settings.beginGroup(installedGroup);
    return settings.value(modId);
}

void recordInstalledVersion(const QString &modId, const QString &version)
{
    QSettings settings;
    settings.beginGroup(installedGroup);
    settings.setValue(modId, version);
}

void forgetInstalledVersion(const QString &modId)
{
    QSettings settings;
    settings.beginGroup(installedGroup);
    settings.remove(modId);
}
