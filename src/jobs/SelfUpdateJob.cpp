/*
 * Downloads the installer into the given file with no digest to check. It then verifies the
 * installer's signature against the bundled public key on a worker thread. If that passes, it
 * marks the file executable outside Windows and starts it detached. Exit is requested after
 * verification whether it passed or failed. A cancelled or failed download removes the file and
 * ends as stopped.
 */
#include "SelfUpdateJob.h"

#include "base/StatusLine.h"
#include "base/crypto/InstallerSignature.h"
#include "jobs/BoxTexts.h"
#include "jobs/OffThread.h"

#include <QProcess>

SelfUpdateJob::SelfUpdateJob(QObject *parent, const QUrl &installerUrl,
                             std::unique_ptr<QFile> installer, const QString &version,
                             const QString &signature)
    : Job(parent), installerUrl(installerUrl), installer(std::move(installer)), version(version),
      signature(signature)
{
}

void SelfUpdateJob::start()
{
    startDownload(installerUrl, QString(), installer.get(), [this](const QString &failureLine) {
        // A Cancel that arrives just after a successful download still counts, and the installer
        // goes.
        if (failureLine.isEmpty() && !cancelRequested()) {
            install();
            return;
        }
        installer->remove();
        installer.reset();
        endStoppedDownload(failureLine, tr("Cancelled the update."));
    });
    // Once Cancel shows, as the line says it may be cancelled.
    emit statusLine(tr("Downloading update %1...").arg(version));
}

void SelfUpdateJob::install()
{
    // The file is closed and released first, so only its path crosses to the worker thread.
    installer->close();
    const QString installerPath = installer->fileName();
    installer.reset();

    emit statusLine(tr("Verifying update %1...").arg(version));
    runOffThread<bool>(
        this,
        [installerPath, signature = signature](WorkReport &) {
            return verifyInstallerSignature(installerPath, signature,
                                            QStringLiteral(":/Keys/update_pub.pem"));
        },
        [this, installerPath](const bool &verified) {
            if (!verified) {
                // An installer that fails verification is removed before the failure is reported.
                QFile::remove(installerPath);
                reportFailure(errorLine(tr("Could not validate the installer!")),
                              BoxText::translated(BoxText::downloadingUpdateFailed));
            } else {
                emit statusLine(tr("Installing update %1...").arg(version));
#ifndef Q_OS_WIN
                // Runnable only now that its signature holds.
                QFile::setPermissions(installerPath,
                                      QFile::permissions(installerPath) | QFileDevice::ExeOwner
                                          | QFileDevice::ExeUser);
#endif
                QProcess process;
                process.setProgram(installerPath);
                // A failed start shows an error box; exit is still requested below.
                if (!process.startDetached()) {
                    showErrorBox(tr("Failed to launch the installer. Please try again or update "
                                    "by redownloading the installer from the website."));
                }
            }
            // Reached on both branches.
            requestExit();
            endIdle();
        });
}
