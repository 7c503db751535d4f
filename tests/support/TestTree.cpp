/*
 * This code converts between folders on disk and Tree maps keyed by relative path, so that a test
 * can write a folder, compare what is in it and print the differences. readTree marks directories
 * with a trailing slash and links with their target. writeTree reads the slash marking back to
 * make directories and writes every other key as a file.
 */
#include "TestTree.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Hidden and system entries are included, so dot files and special files appear in the tree too.
const QDir::Filters everything =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

} // namespace

Tree readTree(const QString &root)
{
    Tree tree;
    const QDir base(root);
    QDirIterator it(root, everything, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = base.relativeFilePath(info.filePath());
        // The link test must come first: isDir follows links, so a link to a folder would
        // otherwise be read as a folder.
        if (info.isSymLink()) {
            tree.insert(relative, "-> " + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isDir()) {
            tree.insert(relative + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            tree.insert(relative, file.readAll());
        }
    }
    return tree;
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

char *toString(const Tree &tree)
{
    QStringList lines;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        // Contents longer than 40 bytes are cut to 40 and followed by "..." to keep the message
        // short. Percent-encoding makes binary bytes printable but leaves spaces, slashes, dashes
        // and '>' as they are.
        const QByteArray content =
            it.value().size() > 40 ? it.value().left(40) + "..." : it.value();
        lines << it.key() + QLatin1Char('=') + QString::fromUtf8(content.toPercentEncoding(" /->"));
    }
    // QTest frees the string it gets back with delete[], so the string is copied with qstrdup.
    return qstrdup(qPrintable(lines.join(QStringLiteral(", "))));
}

bool writeTree(const QString &root, const Tree &tree)
{
    const QDir base(root);
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        if (it.key().endsWith(QLatin1Char('/'))) {
            if (!base.mkpath(it.key()))
                return false;
            continue;
        }
        // The parent folders are made first, so a file key works without a separate directory
        // entry for its folders.
        if (!base.mkpath(QFileInfo(it.key()).path()))
            return false;
        QFile file(base.filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}
