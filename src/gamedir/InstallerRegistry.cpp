/*
 * Reads the installer's directory from the 32-bit registry view. An absent value gives an empty
 * string.
 */
#include "InstallerRegistry.h"

#include <QSettings>

QString readInstallerRegistryPath()
{
    const QSettings registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Drennick\\Velmora"),
                             QSettings::Registry32Format);
    return registry.value(QStringLiteral("Install Dir"), QString()).toString();
}
