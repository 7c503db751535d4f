#include "FileSystemSync.h"

#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include "base/files/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool syncFileData(const QString &path)
{
    QFile file(path);
    // Read-only is enough for fsync, and works for a file kept with its read-only mode.
    return file.open(QIODevice::ReadOnly) && syncDescriptor(file.handle());
}

#ifdef Q_OS_WIN

bool syncDescriptor(int fd)
{
    return _commit(fd) == 0;
}

// Flushing a whole volume needs administrator rights on Windows; the native copy is left to the
// system's cache, as it always was there.
bool syncFileSystemOf(const QString &)
{
    return true;
}

// NTFS commits a rename with its journal; a folder cannot be opened for a flush.
bool syncFolder(const QString &)
{
    return true;
}

void FileSystemSet::add(const QString &folder)
{
    // Nothing to tell apart: a volume is not synced on its own here.
    if (folderOf.isEmpty())
        folderOf.insert(0, folder);
}

#else

namespace {

bool syncOpened(const QString &path, int flags, int (*sync)(int))
{
    const FileDescriptor opened(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC));
    return opened.fd >= 0 && sync(opened.fd) == 0;
}

} // namespace

bool syncDescriptor(int fd)
{
    return ::fsync(fd) == 0;
}

bool syncFileSystemOf(const QString &path)
{
    return syncOpened(path, O_RDONLY, ::syncfs);
}

bool syncFolder(const QString &path)
{
    return syncOpened(path, O_RDONLY | O_DIRECTORY, ::fsync);
}

void FileSystemSet::add(const QString &folder)
{
    // Links are followed: what is written through one lands on the disk it leads to.
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(folder).constData(), &status) == 0
        && !folderOf.contains(quint64(status.st_dev)))
        folderOf.insert(quint64(status.st_dev), folder);
}

#endif

bool FileSystemSet::syncAll() const
{
    for (const QString &folder : folderOf) {
        if (!syncFileSystemOf(folder))
            return false;
    }
    return true;
}
