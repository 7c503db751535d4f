#include "ModInstallJob.h"

#include "base/files/TextFile.h"
#include "base/patcher/PatcherRunner.h"
#include "base/records/InstalledVersions.h"
#include "base/trust/SignerCertificateCheck.h"
#include "base/uninstall/RecordedInstallation.h"
#include "base/uninstall/StagingFolder.h"
#include "jobs/ModLoader.h"
#include "jobs/OffThread.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

#include <optional>

namespace {

// The patcher stage; false when it failed (its status line is shown).
bool runVerifiedPatcher(const Mod &mod, const QString &patcherPath, const QDir &gameDirectory,
                        bool *ranPatcher, WorkReport &report)
{
    report.statusLine(QStringLiteral("Verifying patcher in ") + quotedName(mod)
                      + QStringLiteral("..."));
    if (!verifySignerCertificate(QStringLiteral(":/Certificates/mod.cer"), patcherPath)) {
        report.statusLine(QStringLiteral("ERROR: Failed to verify patcher."));
        return false;
    }
    report.statusLine(QStringLiteral("Applying ") + quotedName(mod) + QStringLiteral("..."));
    *ranPatcher = true;
    const PatcherOutcome outcome = runPatcher(patcherPath, gameDirectory);
    switch (outcome.result) {
    case PatcherResult::Succeeded:
        return true;
    case PatcherResult::NotLoaded:
        qDebug().noquote() << outcome.text;
        report.statusLine(QStringLiteral("ERROR: Failed to load patcher."));
        return false;
    case PatcherResult::NoPatchExport:
        report.statusLine(QStringLiteral("ERROR: Patcher is invalid."));
        return false;
    case PatcherResult::Failed:
        report.statusLine(QStringLiteral("ERROR: Patching failed: ") + outcome.text);
        return false;
    }
    return false;
}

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

QString installationFailedText()
{
    return QStringLiteral("An error occurred installing the mod. See the status bar for more "
                          "information and try again later.");
}

// Every change to the game directory is recorded before it is made, failed or not, so that
// Uninstall can take back what came. Where that cannot be done, nothing changes. False when a
// stage failed (its status line is shown).
bool patchAndMerge(const Mod &mod, const QDir &gameDirectory, const QDir &extracted,
                   RecordedInstallation &installation, WorkReport &report)
{
    const auto failWith = [&report](const QString &line) {
        report.statusLine(QStringLiteral("ERROR: ") + line);
        return false;
    };
    // How long a patcher takes is not known; the merge shows its files.
    report.progress(0, 0);
    if (!installation.open())
        return failWith(installation.error());

    // The record names the mod as the catalogue names it now.
    RecordHead head;
    head.displayName = mod.displayName;
    head.version = mod.version;
    head.installedAt = QDateTime::currentDateTimeUtc();
    const QString patcherPath = extracted.filePath(QStringLiteral("patcher.dll"));
    if (isControlFile(patcherPath)
        && !runVerifiedPatcher(mod, patcherPath, gameDirectory, &head.ranPatcher, report))
        return false;

    if (isEmptyDirectory(extracted.path()))
        return failWith(QStringLiteral("Downloaded archive is empty. Report this as a bug."));

    if (!installation.plan(head))
        return failWith(installation.error());

    const qint64 steps = installation.mergeSteps();
    switch (installation.merge([&report, steps](qint64 done) { report.progress(done, steps); })) {
    case RecordedInstallation::MergeResult::Merged:
        return true;
    case RecordedInstallation::MergeResult::CopyFailed:
        return failWith(QStringLiteral("Failed to copy files to Kavra directory. The mod may be "
                                       "partially installed."));
    case RecordedInstallation::MergeResult::NotSaved:
        return failWith(installation.error());
    }
    return false;
}

struct DeleteListOutcome
{
    QString error; // empty when the delete list was applied and saved
    std::optional<QString> notes;
};

} // namespace

void ModInstallJob::installExtracted(const std::shared_ptr<StagingFolder> &extracted)
{
    const QDir folder(extracted->path());
    const QString deleteList = folder.filePath(QStringLiteral("DELETE"));
    auto installation = std::make_shared<RecordedInstallation>(
        game.gameDirectory, mod.id, folder, isControlFile(deleteList) ? deleteList : QString());
    runOffThread<bool>(
        this,
        [mod = mod, gameDirectory = game.gameDirectory, folder, installation,
         extracted](WorkReport &report) {
            return patchAndMerge(mod, gameDirectory, folder, *installation, report);
        },
        [this, installation, extracted](const bool &merged) {
            if (!merged) {
                showErrorBox(installationFailedText());
                endIdle();
                return;
            }
            if (modsNeedModLoader(game))
                emit modLoaderNeeded();
            recordInstalled(installation, extracted);
        });
}

void ModInstallJob::recordInstalled(const std::shared_ptr<RecordedInstallation> &installation,
                                    const std::shared_ptr<StagingFolder> &extracted)
{
    recordInstalledVersion(mod.id, mod.version);
    emit modInstalled();
    emit statusLine(QStringLiteral("Done."));

    runOffThread<DeleteListOutcome>(
        this,
        [installation, extracted](WorkReport &report) {
            report.progress(0, 0);
            DeleteListOutcome outcome;
            if (!installation->applyDeleteList()) {
                outcome.error = installation->error();
                return outcome;
            }
            const QString notesPath = QDir(extracted->path()).filePath(QStringLiteral("NOTES"));
            QString notes;
            if (isControlFile(notesPath) && readTextFile(notesPath, &notes))
                outcome.notes = notes;
            return outcome;
        },
        [this](const DeleteListOutcome &outcome) {
            if (!outcome.error.isEmpty()) {
                reportFailure(QStringLiteral("ERROR: ") + outcome.error, installationFailedText());
            } else if (outcome.notes) {
                showBox(JobBox::Kind::Information, QStringLiteral("Mod information"),
                        QStringLiteral("The mod has successfully installed. It has the following "
                                       "notes:\n\n")
                            + *outcome.notes);
            }
            endIdle();
        });
}
