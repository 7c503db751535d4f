#include "InstallerRegistry.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

QString readInstallerRegistryPath()
{
#ifdef Q_OS_WIN
    const QSettings registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Drennick\\Velmora"),
                             QSettings::Registry32Format);
    return registry.value(QStringLiteral("Install Dir"), QString()).toString();
#else
    return QString();
#endif
}
