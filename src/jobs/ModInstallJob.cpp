#include "ModInstallJob.h"

#include "base/StatusLine.h"
#include "base/files/TextFile.h"
#include "base/installation/ModOverlaps.h"
#include "base/installation/RecordedInstallation.h"
#include "base/installation/StagingFolder.h"
#include "base/installation/Uninstall.h"
#include "base/records/CatalogueBounds.h"
#include "base/records/InstalledVersions.h"
#include "base/records/ModArchiveLayout.h"
#include "base/records/VisibleText.h"
#include "jobs/BoxTexts.h"
#include "jobs/ModLoader.h"
#include "jobs/OffThread.h"
#include "jobs/PatcherStage.h"

#include <QDateTime>
#include <QFileInfo>

#include <optional>

namespace {

// The archive's control files count only as regular files: a link could name any file on this
// machine, a pipe would never end.
bool isControlFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

bool isEmptyDirectory(const QString &path)
{
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                              | QDir::System);
}

enum class StageEnd { Done, Failed, Cancelled };

// A Cancel that stopped the installation of a mod installed here for the first time: taking the
// mod out gives the game back as it was. Why it could not, or empty.
QString takeBack(const QString &modId, const QDir &gameDirectory)
{
    QString reason;
    return uninstallRecordedMod(gameDirectory, modId, &reason) ? QString() : reason;
}

// Every change to the game directory is recorded before it is made, failed or not, so that
// Uninstall can take back what came. Another version of the mod installed here goes first, and
// with it everything it changed; from then on this is the mod's first installation. Where that
// cannot be done, nothing changes. A failed stage shows its status line. The merge of a mod's first
// installation stops for a Cancel, and what it did is taken back; a later one runs to its end, as
// there is no earlier state of it to go back to.
StageEnd patchAndMerge(const Mod &mod, const QDir &gameDirectory, const QDir &extracted,
                       RecordedInstallation &installation, const CancelFlag &cancel,
                       WorkReport &report)
{
    const auto failWith = [&report](const QString &line) {
        report.statusLine(errorLine(line));
        return StageEnd::Failed;
    };
    // How long a patcher takes is not known; the merge shows its files.
    report.progress(0, 0);
    const auto announceTakingBack = [&mod, &report](const QString &installed) {
        report.statusLine(ModInstallJob::tr("Removing version %1 of %2...")
                              .arg(visibleText(installed), quotedName(mod)));
    };
    QString reason;
    if (!installation.takeBackOtherVersion(mod.version, &reason, announceTakingBack)
        || !installation.open(&reason))
        return failWith(reason);

    // The record names the mod as the catalogue names it now.
    RecordHead head;
    head.displayName = mod.displayName;
    head.version = mod.version;
    head.installedAt = QDateTime::currentDateTimeUtc();
    const QString patcherPath = extracted.filePath(patcherFileName);
    if (isControlFile(patcherPath)
        && !runVerifiedPatcher(mod, patcherPath, gameDirectory, &head.ranPatcher, report))
        return StageEnd::Failed;

    if (isEmptyDirectory(extracted.path()))
        return failWith(ModInstallJob::tr("Downloaded archive is empty. Report this as a bug."));

    if (!installation.plan(head, &reason))
        return failWith(reason);

    const qint64 steps = installation.mergeSteps();
    const bool cancellable = installation.isFirstOfItsMod();
    report.cancellable(cancellable);
    const auto merged = installation.merge(
        &reason, [&report, steps](qint64 done) { report.progress(done, steps); },
        cancellable ? &cancel : nullptr);
    report.cancellable(false);
    switch (merged) {
    case RecordedInstallation::MergeResult::Merged:
        return StageEnd::Done;
    case RecordedInstallation::MergeResult::Cancelled: {
        const QString error = takeBack(mod.id, gameDirectory);
        return error.isEmpty() ? StageEnd::Cancelled : failWith(error);
    }
    case RecordedInstallation::MergeResult::CopyFailed:
    case RecordedInstallation::MergeResult::NotSaved:
        return failWith(reason);
    }
    return StageEnd::Failed;
}

QString overlapQuestion(const Mod &mod, const QList<ModOverlap> &overlaps)
{
    QString text =
        ModInstallJob::tr("Installing %1 would replace files that other installed mods wrote:")
            .arg(quotedName(mod))
        + QLatin1Char('\n');
    for (const ModOverlap &overlap : overlaps) {
        text += QLatin1Char('\n')
            + ModInstallJob::tr("%1: %n file(s)", nullptr, overlap.files)
                  .arg(quotedName(Mod {overlap.modId, overlap.displayName, {}, {}}));
    }
    return text + QStringLiteral("\n\n")
        + ModInstallJob::tr("Uninstalling any of them later still gives back what each one found.");
}

struct DeleteListOutcome
{
    QString error; // empty when the delete list was applied and saved, or taken back
    bool cancelled = false;
    std::optional<QString> notes;
};

} // namespace

void ModInstallJob::installExtracted(const std::shared_ptr<StagingFolder> &extracted)
{
    const QDir folder(extracted->path());
    const QString deleteList = folder.filePath(deleteListFileName);
    auto installation = std::make_shared<RecordedInstallation>(
        game.gameDirectory, mod.id, folder, isControlFile(deleteList) ? deleteList : QString());
    runOffThread<QList<ModOverlap>>(
        this,
        [gameDirectory = game.gameDirectory, id = mod.id, installation](WorkReport &) {
            return overlappedMods(gameDirectory, id, installation->plannedMerge());
        },
        [this, extracted, installation](const QList<ModOverlap> &overlaps) {
            const auto goOn = [this, extracted, installation](bool confirmed) {
                if (confirmed && !cancelRequested())
                    merge(extracted, installation);
                else
                    endCancelled();
            };
            if (overlaps.isEmpty() || cancelRequested())
                goOn(true);
            else
                ask(tr("Mods Overlap"), overlapQuestion(mod, overlaps), goOn);
        });
}

void ModInstallJob::merge(const std::shared_ptr<StagingFolder> &extracted,
                          const std::shared_ptr<RecordedInstallation> &installation)
{
    // Taking back another version and running a patcher go to their end; the merge tells.
    setCancellable(false);
    const QDir folder(extracted->path());
    runOffThread<StageEnd>(
        this,
        [mod = mod, gameDirectory = game.gameDirectory, folder, installation, extracted,
         cancel = cancelFlag()](WorkReport &report) {
            return patchAndMerge(mod, gameDirectory, folder, *installation, *cancel, report);
        },
        [this, installation, extracted](const StageEnd &merged) {
            if (installation->tookBackOtherVersion() && merged != StageEnd::Done)
                forgetEarlierVersion();
            if (merged == StageEnd::Cancelled) {
                endCancelled();
                return;
            }
            if (merged == StageEnd::Failed) {
                showErrorBox(BoxText::translated(BoxText::installingModFailed));
                endIdle();
                return;
            }
            if (modsNeedModLoader(game))
                emit modLoaderNeeded();
            recordInstalled(installation, extracted);
        });
}

void ModInstallJob::forgetEarlierVersion()
{
    forgetInstalledVersion(mod.id);
    emit modInstalled();
}

void ModInstallJob::recordInstalled(const std::shared_ptr<RecordedInstallation> &installation,
                                    const std::shared_ptr<StagingFolder> &extracted)
{
    recordInstalledVersion(mod.id, mod.version);
    emit modInstalled();
    emit statusLine(tr("Done."));

    setCancellable(installation->isFirstOfItsMod());
    runOffThread<DeleteListOutcome>(
        this,
        [installation, extracted, cancel = cancelFlag(), id = mod.id,
         gameDirectory = game.gameDirectory](WorkReport &report) {
            report.progress(0, 0);
            DeleteListOutcome outcome;
            const bool cancellable = installation->isFirstOfItsMod();
            if (!installation->applyDeleteList(&outcome.error,
                                               cancellable ? cancel.get() : nullptr))
                return outcome;
            if (cancellable && cancel->isCancelled()) {
                outcome.error = takeBack(id, gameDirectory);
                outcome.cancelled = outcome.error.isEmpty();
                return outcome;
            }
            const QString notesPath = QDir(extracted->path()).filePath(notesFileName);
            // One character past the bound tells whether there were more.
            QString notes;
            if (isControlFile(notesPath)
                && readTextFileStart(notesPath, CatalogueBounds::notesLength + 1, &notes))
                outcome.notes = cutToBound(notes, CatalogueBounds::notesLength);
            return outcome;
        },
        [this](const DeleteListOutcome &outcome) {
            if (outcome.cancelled) {
                forgetEarlierVersion();
                endCancelled();
                return;
            }
            if (!outcome.error.isEmpty()) {
                reportFailure(errorLine(outcome.error),
                              BoxText::translated(BoxText::installingModFailed));
            } else if (outcome.notes) {
                showBox(JobBox::Kind::Information, tr("Mod information"),
                        tr("The mod has successfully installed. It has the following notes:")
                            + QStringLiteral("\n\n") + *outcome.notes);
            }
            endIdle();
        });
}
