/*
 * Points Wine at a 32-bit prefix under root unless WINEPREFIX is already set, then reports a
 * missing wine executable by message.
 */
#include "WineForTests.h"

#include <QFile>
#include <QStandardPaths>

QString prepareWineForTests(const QString &root)
{
    if (qEnvironmentVariableIsEmpty("WINEPREFIX")) {
        qputenv("WINEPREFIX", QFile::encodeName(root + QStringLiteral("/prefix")));
        qputenv("WINEARCH", "win32");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
        return QStringLiteral("wine is missing: install wine and wine32:i386");
    return QString();
}
