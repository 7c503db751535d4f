/*
 * Names our folder and tells whether a relative path's first component names it, as Windows
 * compares names.
 */
#include "OwnFolder.h"

#include "base/files/WindowsName.h"

#include <QDir>

QString ownFolderName()
{
    return QStringLiteral(".kavra-vodavi");
}

bool isInOwnFolder(const QString &relativePath)
{
    // Cleaned first: "a/../.kavra-vodavi/x" starts with the folder.
    const QString path =
        QDir::cleanPath(QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString first = path.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
    return isSameWindowsName(first, ownFolderName());
}
