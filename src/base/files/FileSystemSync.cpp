#include "FileSystemSync.h"

#include <QString>

#ifdef Q_OS_WIN

// Flushing a whole volume needs administrator rights on Windows; the native copy is left to the
// system's cache, as it always was there.
bool syncFileSystemOf(const QString &)
{
    return true;
}

#else

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool syncFileSystemOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

#endif
