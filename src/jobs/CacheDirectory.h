#pragma once

#include <QDir>

// The application's writable cache location; it depends on the application's identity.
QDir cacheDirectory();

// Removes the cache directory with everything in it. An empty location removes nothing: the
// directory of an empty path would be the working directory.
void removeCacheDirectory(const QDir &cache);
