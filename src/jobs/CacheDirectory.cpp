#include "CacheDirectory.h"

#include <QStandardPaths>

QDir cacheDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

void removeCacheDirectory(const QDir &cache)
{
    // QDir of an empty path reports ".", so both spellings of the working directory are refused.
    if (cache.path().isEmpty() || cache.path() == QLatin1String("."))
        return;
    QDir(cache).removeRecursively();
}
