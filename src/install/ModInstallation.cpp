/*
 * Runs one mod installation from an extracted archive and reports progress to the window. A
 * RecordedInstallation is opened first. Then, in order: a signed patcher runs if the archive has
 * one, the archive is checked for emptiness, the changes are planned and merged, and the mod
 * loader is fetched if needed. The first failure sets a flag that skips every later stage and ends
 * in a single error box. Only after success is the version recorded, the row refreshed, the delete
 * list applied and any notes shown.
 */
#include "ModInstallation.h"

#include "base/files/TextFile.h"
#include "base/patcher/PatcherRunner.h"
#include "base/records/InstalledVersions.h"
#include "base/records/Mod.h"
#include "base/trust/SignerCertificateCheck.h"
#include "base/uninstall/RecordedInstallation.h"
#include "catalogue/RowRefresh.h"
#include "window/KavraVodavi.h"
#include "window/Reporting.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The patcher stage; false when it failed (its status line is shown).
bool runVerifiedPatcher(KavraVodavi *window, const Mod &mod, const QString &patcherPath,
                        bool *ranPatcher)
{
    showStatus(window,
               QStringLiteral("Verifying patcher in ") + quotedName(mod) + QStringLiteral("..."));
    // The patcher runs only when its signer matches the certificate bundled in the resources.
    if (!verifySignerCertificate(QStringLiteral(":/Certificates/mod.cer"), patcherPath)) {
        showStatus(window, QStringLiteral("ERROR: Failed to verify patcher."));
        return false;
    }
    // From here on ranPatcher is true, whatever the run's outcome; the caller passes it to the
    // plan.
    showStatus(window, QStringLiteral("Applying ") + quotedName(mod) + QStringLiteral("..."));
    *ranPatcher = true;
    const PatcherOutcome outcome = runPatcher(patcherPath, window->installDir);
    switch (outcome.result) {
    case PatcherResult::Succeeded:
        return true;
    case PatcherResult::NotLoaded:
        qDebug().noquote() << outcome.text;
        showStatus(window, QStringLiteral("ERROR: Failed to load patcher."));
        return false;
    case PatcherResult::NoPatchExport:
        showStatus(window, QStringLiteral("ERROR: Patcher is invalid."));
        return false;
    case PatcherResult::Failed:
        showStatus(window, QStringLiteral("ERROR: Patching failed: ") + outcome.text);
        return false;
    }
    // Reached only for a result value outside the listed cases.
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
    // Hidden and system entries count, so an archive holding only dotfiles is not empty.
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                              | QDir::System);
}

bool needsModLoader(KavraVodavi *window)
{
    const QDir &gameDirectory = window->installDir;
    // The loader is wanted when the game has a "mods" folder and either has no dinput8.dll or is
    // showing the update banner.
    return QFileInfo(gameDirectory.filePath(QStringLiteral("mods"))).isDir()
        && (!QFileInfo::exists(gameDirectory.filePath(QStringLiteral("dinput8.dll")))
            || !window->ui.modLoaderUpdateWidget->isHidden());
}

QString installationFailedText()
{
    return QStringLiteral("An error occurred installing the mod. See the status bar for more "
                          "information and try again later.");
}

} // namespace

void installMod(KavraVodavi *window, const Mod &mod, const QPersistentModelIndex &row,
                const QTemporaryDir &directory)
{
    const QDir extracted(directory.path());
    // The delete list is handed on only when it is a regular file.
    const QString deleteList = extracted.filePath(QStringLiteral("DELETE"));
    // Every change to the game directory is recorded before it is made, failed or not, so that
    // Uninstall can take back what came. Where that cannot be done, nothing changes.
    RecordedInstallation installation(window->installDir, mod.id, extracted,
                                      isControlFile(deleteList) ? deleteList : QString());
    bool failed = false;
    // Shows the line and sets the flag that every later stage checks before it runs.
    const auto failWith = [&](const QString &line) {
        showStatus(window, QStringLiteral("ERROR: ") + line);
        failed = true;
    };
    if (!installation.open())
        failWith(installation.error());

    bool ranPatcher = false;
    const QString patcherPath = extracted.filePath(QStringLiteral("patcher.dll"));
    // Without a regular patcher.dll this stage is skipped and ranPatcher stays false.
    if (!failed && isControlFile(patcherPath))
        failed = !runVerifiedPatcher(window, mod, patcherPath, &ranPatcher);

    if (!failed && isEmptyDirectory(directory.path()))
        failWith(QStringLiteral("Downloaded archive is empty. Report this as a bug."));

    // The plan is told whether a patcher ran.
    if (!failed && !installation.plan(ranPatcher))
        failWith(installation.error());

    if (!failed) {
        switch (installation.merge()) {
        case RecordedInstallation::MergeResult::Merged:
            break;
        // Copying may stop partway, which is why the status line warns of a partial install.
        case RecordedInstallation::MergeResult::CopyFailed:
            failWith(QStringLiteral("Failed to copy files to Kavra directory. The mod may be "
                                    "partially installed."));
            break;
        case RecordedInstallation::MergeResult::NotSaved:
            failWith(installation.error());
            break;
        }
    }

    // Runs only after a successful merge, so a failed install never touches the loader.
    if (!failed && needsModLoader(window))
        window->updateModLoader();

    if (failed) {
        showErrorBox(window, installationFailedText());
        return;
    }

    // The version is recorded before the delete list runs. A failing delete list therefore leaves
    // the mod marked installed, with its own error box.
    recordInstalledVersion(mod.id, mod.version);
    refreshRow(row);
    showStatus(window, QStringLiteral("Done."));

    if (!installation.applyDeleteList()) {
        reportFailure(window, QStringLiteral("ERROR: ") + installation.error(),
                      installationFailedText());
        return;
    }

    const QString notesPath = extracted.filePath(QStringLiteral("NOTES"));
    QString notes;
    // Notes are shown only when NOTES is a regular file that reads as text.
    if (isControlFile(notesPath) && readTextFile(notesPath, &notes)) {
        showMessageBox(window, QMessageBox::Information, QStringLiteral("Mod information"),
                       QStringLiteral("The mod has successfully installed. It has the following "
                                      "notes:\n\n")
                           + notes);
    }
}
