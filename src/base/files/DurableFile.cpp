#include "DurableFile.h"

#include "base/files/ChangeObserver.h"
#include "base/files/FileSystemSync.h"

#include <QFileInfo>
#include <QSaveFile>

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
