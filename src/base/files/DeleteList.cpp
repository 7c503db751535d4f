#include "DeleteList.h"

#include "base/files/FileChangeJournal.h"
#include "base/files/OwnFolder.h"
#include "base/files/RelativePath.h"

#include <QFile>
#include <QTextStream>

namespace {

void removeFileTold(const QString &path, FileChangeJournal *journal)
{
    if (journal && !journal->beforeChanging(path))
        return;
    QFile::remove(path);
    if (journal)
        journal->changed(path);
}

} // namespace

void applyDeleteList(const QString &deleteListPath, const QDir &gameDirectory,
                     FileChangeJournal *journal)
{
    QFile list(deleteListPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream lines(&list);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.isEmpty() || !staysInsideWhenJoined(line) || isInOwnFolder(line))
            continue;
        const QString path = gameDirectory.filePath(line);
        if (QFileInfo(path).isFile())
            removeFileTold(path, journal);
    }
}
