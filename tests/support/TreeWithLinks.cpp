/*
 * Pairs readTree's snapshot with each file's hard-link count and prints both together for failure
 * messages.
 */
#include "TreeWithLinks.h"

#include <QDir>
#include <QDirIterator>

#include <sys/stat.h>

TreeWithLinks readTreeWithLinks(const QString &root)
{
    TreeWithLinks result {readTree(root), {}};
    const QDir base(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Zeroed first, so a path that lstat cannot read records 0 links.
        struct stat status
        {
        };
        lstat(QFile::encodeName(path).constData(), &status);
        result.links.insert(base.relativeFilePath(path), qint64(status.st_nlink));
    }
    return result;
}

char *toString(const TreeWithLinks &snapshot)
{
    QStringList counts;
    for (auto it = snapshot.links.cbegin(); it != snapshot.links.cend(); ++it)
        counts << it.key() + QLatin1Char('x') + QString::number(it.value());
    // The scoped pointer frees the tree's string; the result comes from qstrdup, for the caller to
    // free.
    QScopedArrayPointer<char> tree(::toString(snapshot.tree));
    return qstrdup(QByteArray(tree.data()) + " links: " + counts.join(QLatin1Char(' ')).toUtf8());
}
