#include "DeleteList.h"

#include "base/files/RelativePath.h"

#include <QFile>
#include <QTextStream>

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
