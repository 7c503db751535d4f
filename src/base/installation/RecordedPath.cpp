#include "RecordedPath.h"

#include "base/files/OwnFolder.h"
#include "base/files/RelativePath.h"
#include "base/files/WindowsName.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

bool isRecordablePath(const QString &path)
{
    if (path.isEmpty() || isAbsoluteOnAnySystem(path) || path.contains(QLatin1Char('\\'))
        || !isPlainWindowsPath(path) || isInOwnFolder(path))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

bool isRealFolderOrAbsent(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && (!info.exists() || info.isDir());
}

bool reachesWithoutLinks(const QString &root, const QString &relativePath,
                         QSet<QString> *checkedFolders)
{
    QString folder = root;
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    for (int i = 0; i + 1 < parts.size(); ++i) {
        folder += QLatin1Char('/') + parts.at(i);
        if (checkedFolders->contains(folder))
            continue;
        if (!isRealFolderOrAbsent(folder))
            return false;
        checkedFolders->insert(folder);
    }
    return true;
}
