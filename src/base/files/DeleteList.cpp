/*
 * Reads a delete list into relative paths that pass every filter, then removes those that are
 * files under the game directory. Each removal is reported to the change observer and, when one is
 * given, to a journal. The filtering is done once, at reading.
 */
#include "DeleteList.h"

#include "base/files/ChangeObserver.h"
#include "base/files/FileChangeJournal.h"
#include "base/files/OwnFolder.h"
#include "base/files/RelativePath.h"
#include "base/files/WindowsName.h"

#include <QFile>
#include <QTextStream>

namespace {

void removeFileTold(const QString &path, FileChangeJournal *journal)
{
    // A journal that cannot keep what stands there vetoes the removal: the file stays and changed
    // is not called.
    if (journal && !journal->beforeChanging(path, nullptr))
        return;
    const bool removed = QFile::remove(path);
    // Only a removal that happened counts as a change, while the journal hears both outcomes.
    if (removed)
        noteChange();
    if (journal)
        journal->changed(path, removed);
}

} // namespace

QStringList readDeleteList(const QString &deleteListPath)
{
    QStringList paths;
    QFile list(deleteListPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return paths;
    QTextStream lines(&list);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (!line.isEmpty() && staysInsideWhenJoined(line) && isPlainWindowsPath(line)
            && !isInOwnFolder(line))
            paths.append(line);
    }
    return paths;
}

void removeListedFiles(const QStringList &lines, const QDir &gameDirectory,
                       FileChangeJournal *journal, const CancelFlag *cancel)
{
    for (const QString &line : lines) {
        // Checked before each file, so files removed before a Cancel stay removed.
        if (cancel && cancel->isCancelled())
            return;
        const QString path = gameDirectory.filePath(line);
        // A folder or a missing path is passed over without a word.
        if (QFileInfo(path).isFile())
            removeFileTold(path, journal);
    }
}
