#include "PatcherStage.h"

#include "base/patcher/PatcherRunner.h"
#include "base/trust/SignerCertificateCheck.h"
#include "jobs/OffThread.h"

#include <QDebug>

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
