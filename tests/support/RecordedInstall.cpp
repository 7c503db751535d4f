#include "RecordedInstall.h"

#include "base/uninstall/RecordedInstallation.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

bool writeExtractedMod(const QString &extracted, const ModFiles &mod)
{
    Tree archive = mod.files;
    if (!mod.deleteList.isEmpty())
        archive.insert(QStringLiteral("DELETE"), mod.deleteList);
    return writeTree(extracted, archive);
}

QString installRecorded(const QDir &gameDirectory, const QString &modId, const QDir &extracted,
                        bool ranPatcher)
{
    const QString deleteList = extracted.filePath(QStringLiteral("DELETE"));
    RecordedInstallation installation(gameDirectory, modId, extracted,
                                      QFileInfo::exists(deleteList) ? deleteList : QString());
    if (!installation.open() || !installation.plan(ranPatcher))
        return installation.error();
    switch (installation.merge()) {
    case RecordedInstallation::MergeResult::Merged:
        break;
    case RecordedInstallation::MergeResult::CopyFailed:
        return QStringLiteral("copy failed");
    case RecordedInstallation::MergeResult::NotSaved:
        return installation.error();
    }
    return installation.applyDeleteList() ? QString() : installation.error();
}

QString installRecorded(const QDir &gameDirectory, const ModFiles &mod)
{
    QTemporaryDir extracted;
    if (!writeExtractedMod(extracted.path(), mod))
        return QStringLiteral("the mod's files could not be written");
    return installRecorded(gameDirectory, mod.id, QDir(extracted.path()));
}

TreeWithLinks readTreeWithLinks(const QString &root)
{
    TreeWithLinks result {readTree(root), {}};
    const QDir base(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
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
    QScopedArrayPointer<char> tree(::toString(snapshot.tree));
    return qstrdup(QByteArray(tree.data()) + " links: " + counts.join(QLatin1Char(' ')).toUtf8());
}
