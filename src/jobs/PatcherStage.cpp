#include "PatcherStage.h"

#include "base/StatusLine.h"
#include "base/patcher/PatcherRunner.h"
#include "base/trust/SignerCertificateCheck.h"
#include "jobs/OffThread.h"

#include <QCoreApplication>
#include <QDebug>

bool runVerifiedPatcher(const Mod &mod, const QString &patcherPath, const QDir &gameDirectory,
                        bool *ranPatcher, WorkReport &report)
{
    report.statusLine(QCoreApplication::translate("PatcherStage", "Verifying patcher in %1...")
                          .arg(quotedName(mod)));
    if (!verifySignerCertificate(QStringLiteral(":/Certificates/mod.cer"), patcherPath)) {
        report.statusLine(
            errorLine(QCoreApplication::translate("PatcherStage", "Failed to verify patcher.")));
        return false;
    }
    report.statusLine(
        QCoreApplication::translate("PatcherStage", "Applying %1...").arg(quotedName(mod)));
    *ranPatcher = true;
    QString reason;
    switch (runPatcher(patcherPath, gameDirectory, &reason)) {
    case PatcherResult::Succeeded:
        return true;
    case PatcherResult::NotLoaded:
        qDebug().noquote() << reason;
        report.statusLine(
            errorLine(QCoreApplication::translate("PatcherStage", "Failed to load patcher.")));
        return false;
    case PatcherResult::NoPatchExport:
        report.statusLine(
            errorLine(QCoreApplication::translate("PatcherStage", "Patcher is invalid.")));
        return false;
    case PatcherResult::Failed:
        report.statusLine(errorLine(
            QCoreApplication::translate("PatcherStage", "Patching failed: %1").arg(reason)));
        return false;
    }
    return false;
}
