#include "ModInstallation.h"

#include "base/files/DeleteList.h"
#include "base/files/MergeDirectory.h"
#include "base/files/TextFile.h"
#include "base/patcher/PatcherRunner.h"
#include "base/records/InstalledVersions.h"
#include "base/records/Mod.h"
#include "base/trust/SignerCertificateCheck.h"
#include "base/uninstall/InstallationJournal.h"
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
                        InstallationJournal &journal)
{
    showStatus(window,
               QStringLiteral("Verifying patcher in ") + quotedName(mod) + QStringLiteral("..."));
    if (!verifySignerCertificate(QStringLiteral(":/Certificates/mod.cer"), patcherPath)) {
        showStatus(window, QStringLiteral("ERROR: Failed to verify patcher."));
        return false;
    }
    showStatus(window, QStringLiteral("Applying ") + quotedName(mod) + QStringLiteral("..."));
    journal.notePatcherRan();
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

bool needsModLoader(KavraVodavi *window)
{
    const QDir &gameDirectory = window->installDir;
    return QFileInfo(gameDirectory.filePath(QStringLiteral("mods"))).isDir()
        && (!QFileInfo::exists(gameDirectory.filePath(QStringLiteral("dinput8.dll")))
            || !window->ui.modLoaderUpdateWidget->isHidden());
}

} // namespace

void installMod(KavraVodavi *window, const Mod &mod, const QPersistentModelIndex &row,
                const QTemporaryDir &directory)
{
    const QDir extracted(directory.path());
    bool failed = false;
    // Saved once the game directory was written to, failed or not, so that Uninstall can take
    // back what came. A record that cannot be saved leaves the installation as it is.
    InstallationJournal journal(window->installDir, mod.id);

    const QString patcherPath = extracted.filePath(QStringLiteral("patcher.dll"));
    if (isControlFile(patcherPath))
        failed = !runVerifiedPatcher(window, mod, patcherPath, journal);

    if (!failed && isEmptyDirectory(directory.path())) {
        showStatus(window,
                   QStringLiteral("ERROR: Downloaded archive is empty. Report this as a bug."));
        failed = true;
    }

    if (!failed) {
        const bool copied = mergeDirectory(extracted, window->installDir, &journal);
        journal.save();
        if (!copied) {
            showStatus(window,
                       QStringLiteral("ERROR: Failed to copy files to Kavra directory. The mod "
                                      "may be partially installed."));
            failed = true;
        }
    }

    if (!failed && needsModLoader(window))
        window->updateModLoader();

    if (failed) {
        showErrorBox(window,
                     QStringLiteral("An error occurred installing the mod. See the status "
                                    "bar for more information and try again later."));
        return;
    }

    recordInstalledVersion(mod.id, mod.version);
    refreshRow(row);
    showStatus(window, QStringLiteral("Done."));

    const QString deleteList = extracted.filePath(QStringLiteral("DELETE"));
    if (isControlFile(deleteList)) {
        applyDeleteList(deleteList, window->installDir, &journal);
        journal.save();
    }

    const QString notesPath = extracted.filePath(QStringLiteral("NOTES"));
    QString notes;
    if (isControlFile(notesPath) && readTextFile(notesPath, &notes)) {
        showMessageBox(window, QMessageBox::Information, QStringLiteral("Mod information"),
                       QStringLiteral("The mod has successfully installed. It has the following "
                                      "notes:\n\n")
                           + notes);
    }
}
