/*
 * Decides whether a relative path may stand in a record, and checks the folders between a root and
 * a path for symbolic links or junctions. reachesWithoutLinks and liesBehindLink share one folder
 * walk and differ only in the test applied to each folder. Both cache passing folders in a set the
 * caller supplies, so many paths under the same folders cost one test per folder.
 */
#include "RecordedPath.h"

#include "base/files/OwnFolder.h"
#include "base/files/RelativePath.h"
#include "base/files/WindowsName.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace {

// Junctions count as links too, since they also redirect what is written through them.
bool isLink(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

// Whether every folder from root down to the one that holds relativePath passes, each folder
// looked at once for the same checkedFolders.
template<typename FolderTest>
bool everyFolderOnTheWay(const QString &root, const QString &relativePath,
                         QSet<QString> *checkedFolders, FolderTest passes)
{
    // For root "/g" and "a/b/c.txt", tests "/g/a" then "/g/a/b"; the root and the last part are
    // not tested. Failing folders are not cached, so they are tested again on the next call.
    QString folder = root;
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    for (int i = 0; i + 1 < parts.size(); ++i) {
        folder += QLatin1Char('/') + parts.at(i);
        if (checkedFolders->contains(folder))
            continue;
        if (!passes(folder))
            return false;
        checkedFolders->insert(folder);
    }
    return true;
}

} // namespace

bool isRecordablePath(const QString &path)
{
    if (path.isEmpty() || isAbsoluteOnAnySystem(path) || path.contains(QLatin1Char('\\'))
        || !isPlainWindowsPath(path) || isInOwnFolder(path))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // Refuses "a//b", "./a", "a/.." and a trailing slash, which leaves an empty last part.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !isLink(info);
}

bool isRealFolderOrAbsent(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link does not exist yet is still a link, so it is refused rather than counted as
    // absent.
    return !isLink(info) && (!info.exists() || info.isDir());
}

bool reachesWithoutLinks(const QString &root, const QString &relativePath,
                         QSet<QString> *checkedFolders)
{
    return everyFolderOnTheWay(root, relativePath, checkedFolders, isRealFolderOrAbsent);
}

bool liesBehindLink(const QString &root, const QString &relativePath, QSet<QString> *checkedFolders)
{
    return !everyFolderOnTheWay(root, relativePath, checkedFolders,
                                [](const QString &folder) { return !isLink(QFileInfo(folder)); });
}

bool isLinkOrBehindOne(const QString &root, const QString &relativePath,
                       QSet<QString> *checkedFolders)
{
    // The folders come first, through the cache; the path itself is tested on every call and is
    // never cached.
    return liesBehindLink(root, relativePath, checkedFolders)
        || isLink(QFileInfo(root + QLatin1Char('/') + relativePath));
}
