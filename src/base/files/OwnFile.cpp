#include "OwnFile.h"

#include "base/Failure.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include "base/files/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

QString notARegularFile(const QString &path)
{
    return QCoreApplication::translate("OwnFile", "%1 is not a regular file.")
        .arg(QFileInfo(path).fileName());
}

#ifndef Q_OS_WIN

// The file's kind as its own name gives it, without waiting on a FIFO or following a link.
bool probe(const QString &path, QString *reason)
{
    const FileDescriptor probed(::open(QFile::encodeName(path).constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status
    {
    };
    if (probed.fd < 0)
        return errno == ENOENT || failBecause(reason, notARegularFile(path));
    if (::fstat(probed.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return failBecause(reason, notARegularFile(path));
    return true;
}

// What was opened is what the name holds now: nothing was put in its place in between.
bool isOpenedByItsName(const QFile &file)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return ::fstat(file.handle(), &opened) == 0 && S_ISREG(opened.st_mode)
        && ::lstat(QFile::encodeName(file.fileName()).constData(), &named) == 0
        && S_ISREG(named.st_mode) && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

#else

// Windows keeps FIFOs out of the file system; links and junctions are what may stand in.
bool probe(const QString &path, QString *reason)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction() || (info.exists() && !info.isFile()))
        return failBecause(reason, notARegularFile(path));
    return true;
}

bool isOpenedByItsName(const QFile &file)
{
    const QFileInfo info(file.fileName());
    return info.isFile() && !info.isSymLink() && !info.isJunction();
}

#endif

} // namespace

bool openOwnFile(QFile &file, QIODevice::OpenMode mode, QString *reason)
{
    if (!probe(file.fileName(), reason))
        return false;
    if (!file.open(mode))
        return failBecause(reason, file.errorString());
    if (!isOpenedByItsName(file)) {
        file.close();
        return failBecause(reason, notARegularFile(file.fileName()));
    }
    return true;
}
