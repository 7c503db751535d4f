#include "DurableFile.h"

#include "base/files/ChangeObserver.h"
#include "base/files/FileSystemSync.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

QString writeFileDurably(const QString &path, const QByteArray &data)
{
    return writeFileDurably(path,
                            [&data](QIODevice &file) { return file.write(data) == data.size(); });
}

QString writeFileDurably(const QString &path,
                         const std::function<bool(QIODevice &file)> &writeContent)
{
    QSaveFile file(path);
    // Qt's own buffer would hide a failed write until commit(), which then does not notice it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (!writeContent(file) || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    const qint64 written = file.pos();
    if (!syncDescriptor(file.handle())) {
        file.cancelWriting();
        return QCoreApplication::translate("DurableFile",
                                           "The data could not be written to the disk.");
    }
    if (!file.commit())
        return file.errorString();
    noteChange();
    if (QFileInfo(path).size() != written)
        return QCoreApplication::translate("DurableFile",
                                           "The file on the disk is not what was written.");
    if (!syncFolder(QFileInfo(path).absolutePath()))
        return QCoreApplication::translate("DurableFile",
                                           "The folder could not be written to the disk.");
    return QString();
}
