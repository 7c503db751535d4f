/*
 * Runs once the installer has finished downloading. It closes and frees the file object, checks
 * the installer's signature against the public key in the resources, and off Windows makes the
 * file executable. It then launches the file detached. Every path ends by asking the event loop to
 * exit with status 0.
 */
#include "SelfUpdate.h"

#include "base/crypto/InstallerSignature.h"
#include "window/KavraVodavi.h"
#include "window/Reporting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

void installUpdate(QFile *target, KavraVodavi *window, const QString &version,
                   const QString &signature)
{
    // The file is closed so that the download is complete on disk, and its path is read before the
    // object is deleted.
    target->close();
    const QString installerPath = target->fileName();
    delete target;

    showStatus(window, QStringLiteral("Verifying update ") + version + QStringLiteral("..."));
    if (!verifyInstallerSignature(installerPath, signature,
                                  QStringLiteral(":/Keys/update_pub.pem"))) {
        reportFailure(window, QStringLiteral("ERROR: Could not validate the installer!"),
                      QString::fromLatin1(BoxText::downloadingUpdateFailed));
        // exit only asks the loop to end once control returns to it; the return is what keeps an
        // unverified installer from starting.
        QCoreApplication::exit(0);
        return;
    }

    showStatus(window, QStringLiteral("Installing update ") + version + QStringLiteral("..."));
#ifndef Q_OS_WIN
    // Runnable only now that its signature holds.
    QFile::setPermissions(installerPath,
                          QFile::permissions(installerPath) | QFileDevice::ExeOwner
                              | QFileDevice::ExeUser);
#endif
    QProcess installer;
    installer.setProgram(installerPath);
    // A failed launch shows a box but still falls through to the exit.
    if (!installer.startDetached()) {
        showErrorBox(window,
                     QStringLiteral("Failed to launch the installer. Please try again or update "
                                    "by redownloading the installer from the website."));
    }
    QCoreApplication::exit(0);
}
