#include "WholeFileCopy.h"

#include "base/Failure.h"

#include <QCoreApplication>
#include <QFile>

#ifndef Q_OS_WIN
#include "base/files/FileDescriptor.h"

#include <QByteArray>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifdef Q_OS_WIN

// The system's native copy (CopyFile), without a sync.
bool copyWholeFile(const QString &sourcePath, const QString &targetPath, QString *reason)
{
    QFile source(sourcePath);
    return source.copy(targetPath) || failBecause(reason, source.errorString());
}

#else

namespace {

// In the kernel, without a buffer of ours: copy_file_range shares extents where the file system
// can, sendfile serves where it cannot (another file system, an older kernel).
bool copyData(int from, int to)
{
    bool firstCall = true;
    for (;;) {
        ssize_t copied = copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (copied < 0 && firstCall
            && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
            while ((copied = sendfile(to, from, nullptr, 1 << 30)) > 0) { }
            return copied == 0;
        }
        if (copied <= 0)
            return copied == 0;
        firstCall = false;
    }
}

// Where the file system has no unnamed files (FUSE, network shares): a hidden temporary beside the
// target, renamed to its name once complete. One a crash left behind is written over.
bool copyThroughHiddenFile(int source, mode_t mode, const QFileInfo &target, QString *reason)
{
    const QByteArray temporary = QFile::encodeName(target.path() + QLatin1String("/.")
                                                   + target.fileName() + QLatin1String(".part"));
    const FileDescriptor hidden(
        ::open(temporary.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode));
    if (hidden.fd < 0)
        return failBecauseOfSystem(reason);
    if (copyData(source, hidden.fd)
        && ::rename(temporary.constData(), QFile::encodeName(target.filePath()).constData()) == 0)
        return true;
    failBecauseOfSystem(reason);
    ::unlink(temporary.constData());
    return false;
}

} // namespace

bool copyWholeFile(const QString &sourcePath, const QString &targetPath, QString *reason)
{
    const FileDescriptor source(
        ::open(QFile::encodeName(sourcePath).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status
    {
    };
    if (source.fd < 0 || ::fstat(source.fd, &status) != 0)
        return failBecauseOfSystem(reason);
    if (!S_ISREG(status.st_mode))
        return failBecause(reason,
                           QCoreApplication::translate("WholeFileCopy", "not a regular file"));
    const mode_t mode = status.st_mode & 0777;

    // An unnamed file in the target's folder, linked under its name once complete.
    const QFileInfo target(targetPath);
    const FileDescriptor unnamed(::open(QFile::encodeName(target.path()).constData(),
                                        O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (unnamed.fd < 0) {
        // EISDIR: a kernel older than unnamed files.
        if (errno == EOPNOTSUPP || errno == EISDIR)
            return copyThroughHiddenFile(source.fd, mode, target, reason);
        return failBecauseOfSystem(reason);
    }
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(unnamed.fd);
    return (copyData(source.fd, unnamed.fd)
            && ::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD,
                        QFile::encodeName(targetPath).constData(), AT_SYMLINK_FOLLOW)
                == 0)
        || failBecauseOfSystem(reason);
}

#endif
