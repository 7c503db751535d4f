#include "KeptFiles.h"

#include "PublishError.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.append(walk.next());
    return files;
}

void openToRead(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw PublishError(file.fileName() + QStringLiteral(": ") + file.errorString());
}

bool sameBytes(const QString &path, const QString &otherPath)
{
    QFile file(path);
    QFile other(otherPath);
    if (file.size() != other.size())
        return false;
    openToRead(file);
    openToRead(other);
    constexpr qint64 chunk = 1024 * 1024;
    while (!file.atEnd()) {
        const QByteArray bytes = file.read(chunk);
        if (bytes.isEmpty() || bytes != other.read(chunk))
            return false;
    }
    return true;
}

void setModificationTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)
        || !file.setFileTime(time, QFileDevice::FileModificationTime))
        throw PublishError(path + QStringLiteral(": its time cannot be set: ")
                           + file.errorString());
}

// The hard link is made under a spare name first and renamed over the new file, so that the new
// file stays whole when no link can be made.
void takePreviousFile(const QFileInfo &previous, const QString &path, const QString &spareName)
{
    const QByteArray spare = QFile::encodeName(spareName);
    if (::link(QFile::encodeName(previous.filePath()).constData(), spare.constData()) == 0) {
        if (std::rename(spare.constData(), QFile::encodeName(path).constData()) == 0)
            return;
        QFile::remove(spareName);
    }
    setModificationTime(path, previous.lastModified());
}

void dateAfter(const QFileInfo &previous, const QString &path)
{
    const QDateTime earliest = previous.lastModified().addSecs(1);
    if (QFileInfo(path).lastModified() < earliest)
        setModificationTime(path, earliest);
}

} // namespace

QSet<QString> keepUnchangedFiles(const QString &tree, const QString &previousTree)
{
    const QDir root(tree);
    const QDir previousRoot(previousTree);
    // At the top of the tree, where only its fixed folders live.
    const QString spareName = root.filePath(QStringLiteral(".previous-file"));
    QSet<QString> kept;
    // Listed before any file is replaced: the walk would not see a changing folder reliably.
    for (const QString &path : filesBelow(tree)) {
        const QString relative = root.relativeFilePath(path);
        const QFileInfo previous(previousRoot.filePath(relative));
        if (previous.isSymLink() || !previous.isFile())
            continue;
        if (sameBytes(path, previous.filePath())) {
            takePreviousFile(previous, path, spareName);
            kept.insert(relative);
        } else {
            dateAfter(previous, path);
        }
    }
    return kept;
}
