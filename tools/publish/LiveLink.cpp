#include "LiveLink.h"

#include "PublishError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Relative when the tree lies in the link's own folder, as "ln -s" by hand would make it: such a
// link stays right when that folder moves or is mounted elsewhere. Canonical paths on both sides,
// so that a folder reached through another link still resolves from where the link really is.
QString linkTarget(const QDir &linkFolder, const QString &treePath)
{
    const QFileInfo tree(treePath);
    const QString folder = linkFolder.canonicalPath();
    const QString canonicalTree = tree.dir().canonicalPath() + QLatin1Char('/') + tree.fileName();
    if (canonicalTree.startsWith(folder + QLatin1Char('/')))
        return canonicalTree.mid(folder.size() + 1);
    return canonicalTree;
}

// A new link under a hidden name of its own beside the live link; the caller owns it.
QString makeWaitingLink(const QDir &folder, const QString &linkName, const QString &target)
{
    const QByteArray targetName = QFile::encodeName(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder.filePath(
            QStringLiteral(".%1.next-%2")
                .arg(linkName, QString::number(QRandomGenerator::global()->generate(), 16)));
        if (::symlink(targetName.constData(), QFile::encodeName(path).constData()) == 0)
            return path;
        if (errno != EEXIST)
            throw PublishError(path + QStringLiteral(": the link cannot be made: ")
                               + systemError());
    }
    throw PublishError(folder.path() + QStringLiteral(": no free name for the new link"));
}

} // namespace

LiveLink::LiveLink(const QString &linkPath, const QString &treePath)
    : link(QDir::cleanPath(QFileInfo(linkPath).absoluteFilePath()))
{
    const QFileInfo live(link);
    const QString advice = QStringLiteral("; --live takes the symbolic link that the web "
                                          "server's root points at");
    if (live.isSymLink()) {
        if (!live.isDir())
            throw PublishError(link + QStringLiteral(": a symbolic link to no folder") + advice);
        previous = live.canonicalFilePath();
    } else if (live.exists()) {
        throw PublishError(link + QStringLiteral(": not a symbolic link") + advice);
    }
    if (!live.dir().exists())
        throw PublishError(live.path() + QStringLiteral(": no such folder"));
    if (link == treePath)
        throw PublishError(link
                           + QStringLiteral(": the output folder cannot be the --live link "
                                            "itself; publish into a folder of its own"));
    waiting = makeWaitingLink(live.dir(), live.fileName(), linkTarget(live.dir(), treePath));
}

LiveLink::~LiveLink()
{
    if (!waiting.isEmpty())
        QFile::remove(waiting);
}

void LiveLink::switchToTree()
{
    if (std::rename(QFile::encodeName(waiting).constData(), QFile::encodeName(link).constData())
        != 0)
        throw PublishError(link + QStringLiteral(": cannot be switched to the new tree: ")
                           + systemError());
    waiting.clear();
}
