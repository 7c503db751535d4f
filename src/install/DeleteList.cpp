/*
 * Removes the files a delete list names inside the game directory. The list is read line by line.
 * A line is skipped if it is empty, absolute, starts with a drive letter, or uses ".." steps that
 * climb above the start. Only regular files are removed.
 */
#include "DeleteList.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

bool staysInsideWhenJoined(const QString &relativePath)
{
    // Backslashes count as separators here, so that no spelling climbs out on any system.
    QString path = relativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    if (path.startsWith(QLatin1Char('/')) || driveLetter.match(path).hasMatch())
        return false;
    // Depth must stay non-negative at every step. "a/../../b" goes 1, 0, -1 and fails, while
    // "a/../b" goes 1, 0, 1 and passes.
    int depth = 0;
    for (const QString &component : path.split(QLatin1Char('/'))) {
        if (component == QLatin1String(".."))
            --depth;
        else if (!component.isEmpty() && component != QLatin1String("."))
            ++depth;
        if (depth < 0)
            return false;
    }
    return true;
}

void applyDeleteList(const QString &deleteListPath, const QDir &gameDirectory)
{
    QFile list(deleteListPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream lines(&list);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.isEmpty() || !staysInsideWhenJoined(line))
            continue;
        const QString path = gameDirectory.filePath(line);
        if (QFileInfo(path).isFile())
            QFile::remove(path);
    }
}
