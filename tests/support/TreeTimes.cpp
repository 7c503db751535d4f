/*
 * Maps each entry under root, by relative path, to its modification time in nanoseconds, read by
 * lstat so a link's own time is taken.
 */
#include "TreeTimes.h"

#include <QDir>
#include <QDirIterator>

#include <sys/stat.h>

QMap<QString, qint64> modificationTimes(const QString &root)
{
    QMap<QString, qint64> times;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status;
        // Entries lstat cannot read are left out; 3 seconds and 500 nanoseconds give 3000000500.
        if (lstat(QFile::encodeName(path).constData(), &status) == 0)
            times.insert(base.relativeFilePath(path),
                         qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec);
    }
    return times;
}
