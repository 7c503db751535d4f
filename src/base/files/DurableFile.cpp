#include "DurableFile.h"

#include "base/files/ChangeObserver.h"

#include <QFileInfo>
#include <QSaveFile>

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool syncDescriptor(int fd)
{
#ifdef Q_OS_WIN
    return _commit(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

} // namespace

bool syncFolder(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path)
    return true; // NTFS commits a rename with its journal; a folder cannot be opened for a flush
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#endif
}

bool syncFileData(const QString &path)
{
    QFile file(path);
    // Read-only is enough for fsync, and works for a file kept with its read-only mode.
    return file.open(QIODevice::ReadOnly) && syncDescriptor(file.handle());
}

QString writeFileDurably(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // Qt's own buffer would hide a failed write until commit(), which then does not notice it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(data) != data.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!syncDescriptor(file.handle())) {
        file.cancelWriting();
        return QStringLiteral("The data could not be written to the disk.");
    }
    if (!file.commit())
        return file.errorString();
    noteChange();
    if (QFileInfo(path).size() != data.size())
        return QStringLiteral("The file on the disk is not what was written.");
    if (!syncFolder(QFileInfo(path).absolutePath()))
        return QStringLiteral("The folder could not be written to the disk.");
    return QString();
}
