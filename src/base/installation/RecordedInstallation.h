#pragma once

#include "base/files/MergeDirectory.h"
#include "base/installation/InstallationJournal.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What installing a mod does to the game directory, the merge and the delete list, each change
// recorded on the disk before it is made, so that Uninstall can always give the game back.
class RecordedInstallation
{
public:
    // extracted: a staging folder of ours that goes after the installation; the merge moves its
    // files into place where it can. deleteListPath: the archive's delete list, or empty when it
    // has none.
    RecordedInstallation(const QDir &gameDirectory, const QString &modId, const QDir &extracted,
                         const QString &deleteListPath);

    // A clean update: where the mod is recorded here at a version other than `version`, what that
    // version changed is taken back first, as Uninstall would, so that no file the new version
    // lacks stays and every file only the old one replaced is the game's own again. Before open().
    // onTakingBack hears the installed version before it goes. False when it could not be taken
    // back; its record then names what is left, and nothing of the new version may come. False
    // too, with nothing changed, when the new version would change a path through a link.
    bool takeBackOtherVersion(const QString &version, QString *reason,
                              const std::function<void(const QString &)> &onTakingBack = {});
    bool tookBackOtherVersion() const { return otherVersionTakenBack; }
    // Reads the record of earlier installations. False when it cannot be used, or when the merge or
    // the delete list would change a path through a link; nothing may change.
    bool open(QString *reason);
    // No earlier installation of the mod is recorded here: taking it out (Uninstall) gives back
    // the game exactly as it was before this one, so this one may stop half way.
    bool isFirstOfItsMod() const { return firstOfItsMod; }
    // Saves every change the merge and the delete list may make before any is made, with the head:
    // the mod as this installation names it and whether its patcher ran. False when that could not
    // be saved, or when a path to change is a link or lies behind one (a patcher may have made it
    // since open()); nothing may change.
    bool plan(const RecordHead &head, QString *reason);

    // The merge of the extracted files into the game directory, planned once: only the extracted
    // files are read, so the plan holds whatever changes in the game directory meanwhile.
    const MergePlan &plannedMerge();

    enum class MergeResult { Merged, CopyFailed, Cancelled, NotSaved };
    // onStep hears how many of mergeSteps() are done. A Cancel ends it before the next
    // file; what it did is saved, and the delete list is dropped. The reason says why it
    // CopyFailed (naming the file) or was NotSaved.
    MergeResult merge(QString *reason, const ProgressSink &onStep = {},
                      const CancelFlag *cancel = nullptr);
    qint64 mergeSteps() const { return mergePlan ? mergePlan->steps.size() : 0; }
    // False when what it did could not be saved (the record on the disk still names it all). A
    // Cancel ends it before the next file; what it did is saved.
    bool applyDeleteList(QString *reason, const CancelFlag *cancel = nullptr);

private:
    // The paths that the delete list names and a record can hold, relative to the game directory.
    const QStringList &listedForDeletion();
    // False, naming the first, when a path that the merge or the delete list would change is a link
    // in the game directory or lies behind one: the change would land outside it.
    bool changesNothingThroughLinks(QString *reason);

    QDir gameDirectory;
    QString modId;
    InstallationJournal journal;
    std::optional<MergePlan> mergePlan;
    std::optional<QStringList> deleteListPaths;
    QStringList deletedPaths; // relative
    QString deleteListPath;
    QDir extracted;
    bool firstOfItsMod = false;
    bool otherVersionTakenBack = false;
};
