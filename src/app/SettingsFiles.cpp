/*
 * Off Windows, checks the two per-user settings file paths and deletes any that exists without
 * being a regular file, logging whether the removal worked.
 */
#include "SettingsFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

void removeUnreadableSettingsFiles()
{
#ifndef Q_OS_WIN
    // Where QSettings looks in the user's scope: the application's file, then the organisation's.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + QCoreApplication::organizationName();
    for (const QString &path :
         {folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf"),
          folder + QStringLiteral(".conf")}) {
        const QFileInfo info(path);
        // isFile follows links, so a link to a regular file passes. A dangling link is reported as
        // not existing, which is why a missing path is still checked for being a link.
        const bool readable = info.exists() ? info.isFile() : !info.isSymLink();
        if (!readable) {
            qWarning() << "The settings file" << path << "is not a regular file:"
                       << (QFile::remove(path) ? "removed" : "could not be removed");
        }
    }
#endif
}
