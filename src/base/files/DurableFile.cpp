/*
 * Writes a file through QSaveFile, so that the path holds either the old content or the complete
 * new one. The data is synced before the rename and the folder after it. A failure before the
 * commit abandons the temporary file and leaves the old one; a later failure returns false with
 * the new file already in place.
 */
#include "DurableFile.h"

#include "base/Failure.h"
#include "base/files/ChangeObserver.h"
#include "base/files/FileSystemSync.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

bool writeFileDurably(const QString &path, const QByteArray &data, QString *reason)
{
    return writeFileDurably(
        path, [&data](QIODevice &file) { return file.write(data) == data.size(); }, reason);
}

bool writeFileDurably(const QString &path, const std::function<bool(QIODevice &file)> &writeContent,
                      QString *reason)
{
    QSaveFile file(path);
    // Qt's own buffer would hide a failed write until commit(), which then does not notice it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failBecause(reason, file.errorString());
    if (!writeContent(file) || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return failBecause(reason, error);
    }
    // The position after the last write is the byte count, compared with the committed file's size
    // below.
    const qint64 written = file.pos();
    // Syncing before the commit means the new name only ever points at data already on the disk.
    if (!syncDescriptor(file.handle())) {
        file.cancelWriting();
        return failBecause(reason,
                           QCoreApplication::translate(
                               "DurableFile", "The data could not be written to the disk."));
    }
    if (!file.commit())
        return failBecause(reason, file.errorString());
    // From here on the file is replaced, so it counts as a change even if a later check fails.
    noteChange();
    if (QFileInfo(path).size() != written)
        return failBecause(reason,
                           QCoreApplication::translate(
                               "DurableFile", "The file on the disk is not what was written."));
    if (!syncFolder(QFileInfo(path).absolutePath()))
        return failBecause(reason,
                           QCoreApplication::translate(
                               "DurableFile", "The folder could not be written to the disk."));
    return true;
}
