/*
 * These helpers drive the installation's recorded stages on a game directory. A ModFiles is
 * written out as an extracted archive, copied into a staging folder inside the game directory and
 * handed to RecordedInstallation, whose stages run in order and stop at the first failure. A
 * failure comes back as a reason string, and success as an empty one. gameFilesOf reads the game
 * directory back without the program's own folder, so that results can be compared.
 */
#include "RecordedInstall.h"

#include "base/files/OwnFolder.h"
#include "base/installation/RecordedInstallation.h"
#include "base/installation/StagingFolder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

bool writeExtractedMod(const QString &extracted, const ModFiles &mod)
{
    Tree archive = mod.files;
    // The delete list travels as a top-level file named DELETE, which is where installStaged looks
    // for it.
    if (!mod.deleteList.isEmpty())
        archive.insert(QStringLiteral("DELETE"), mod.deleteList);
    return writeTree(extracted, archive);
}

QString installStaged(const QDir &gameDirectory, const QString &modId, const QDir &staged,
                      const RecordHead &head)
{
    const QString deleteList = staged.filePath(QStringLiteral("DELETE"));
    RecordedInstallation installation(gameDirectory, modId, staged,
                                      QFileInfo::exists(deleteList) ? deleteList : QString());
    QString reason;
    // The stages short-circuit: a failing stage leaves its text in reason, and the later stages
    // are never called.
    if (!installation.takeBackOtherVersion(head.version, &reason) || !installation.open(&reason)
        || !installation.plan(head, &reason))
        return reason;
    switch (installation.merge(&reason)) {
    case RecordedInstallation::MergeResult::Merged:
        break;
    case RecordedInstallation::MergeResult::Cancelled:
        // A cancelled merge leaves no reason of its own, so a fixed word reports it.
        return QStringLiteral("stopped");
    case RecordedInstallation::MergeResult::CopyFailed:
    case RecordedInstallation::MergeResult::NotSaved:
        return reason;
    }
    return installation.applyDeleteList(&reason) ? QString() : reason;
}

QString installRecorded(const QDir &gameDirectory, const QString &modId, const QDir &extracted,
                        const RecordHead &head)
{
    // As the program extracts: into a staging folder of the game directory.
    const StagingFolder staging(gameDirectory);
    // The extracted tree is copied, not moved, so the folder passed in keeps its files.
    if (!staging.isValid() || !writeTree(staging.path(), readTree(extracted.path())))
        return QStringLiteral("the mod's files could not be staged");
    return installStaged(gameDirectory, modId, QDir(staging.path()), head);
}

QString installRecorded(const QDir &gameDirectory, const ModFiles &mod, const RecordHead &head)
{
    QTemporaryDir extracted;
    if (!writeExtractedMod(extracted.path(), mod))
        return QStringLiteral("the mod's files could not be written");
    return installRecorded(gameDirectory, mod.id, QDir(extracted.path()), head);
}

Tree gameFilesOf(const QString &gameDirectory)
{
    Tree tree = readTree(gameDirectory);
    for (auto it = tree.begin(); it != tree.end();)
        it = isInOwnFolder(it.key()) ? tree.erase(it) : std::next(it);
    return tree;
}
