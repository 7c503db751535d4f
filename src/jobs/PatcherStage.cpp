/*
 * Runs a mod's patcher only after its bytes pass two checks. First its signer certificate must
 * match the bundled one, and that check hands back the file's bytes. Then those same bytes must
 * import system libraries only. The patcher is then run from that image rather than read from disk
 * again. Each failure shows an error line, and unreadable imports or a failed load also go to the
 * debug log.
 */
#include "PatcherStage.h"

#include "base/StatusLine.h"
#include "base/patcher/PatcherRunner.h"
#include "base/records/VisibleText.h"
#include "base/trust/PatcherImports.h"
#include "base/trust/SignerCertificateCheck.h"
#include "jobs/OffThread.h"

#include <QCoreApplication>
#include <QDebug>

#include <optional>

namespace {

QString notVerifiedLine()
{
    return errorLine(QCoreApplication::translate("PatcherStage", "Failed to verify patcher."));
}

// The patcher's bytes as they were checked, when they are signed by us and load nothing but
// system libraries besides themselves; otherwise its line is shown.
std::optional<QByteArray> verifiedImage(const QString &patcherPath, WorkReport &report)
{
    QByteArray image;
    // The image is filled by the signature check, so every later step works on the bytes that were
    // verified.
    if (!verifySignerCertificate(QStringLiteral(":/Certificates/mod.cer"), patcherPath, &image)) {
        report.statusLine(notVerifiedLine());
        return std::nullopt;
    }
    QString reason;
    switch (checkPatcherImports(ByteRange(image), &reason)) {
    case PatcherImports::SystemLibrariesOnly:
        return image;
    case PatcherImports::OtherLibrary:
        report.statusLine(
            errorLine(QCoreApplication::translate(
                          "PatcherStage", "Patcher loads \"%1\", which is not a system library.")
                          .arg(visibleText(reason))));
        return std::nullopt;
    case PatcherImports::Unreadable:
        // For unreadable imports the reason goes to the debug log only; the user sees the generic
        // line.
        qDebug().noquote() << "Patcher" << patcherPath << "has unreadable imports:" << reason;
        report.statusLine(notVerifiedLine());
        return std::nullopt;
    }
    // Reached only for a value outside the enumerators.
    return std::nullopt;
}

} // namespace

bool runVerifiedPatcher(const Mod &mod, const QString &patcherPath, const QDir &gameDirectory,
                        bool *ranPatcher, WorkReport &report)
{
    report.statusLine(QCoreApplication::translate("PatcherStage", "Verifying patcher in %1...")
                          .arg(quotedName(mod)));
    const std::optional<QByteArray> image = verifiedImage(patcherPath, report);
    if (!image)
        return false;
    report.statusLine(
        QCoreApplication::translate("PatcherStage", "Applying %1...").arg(quotedName(mod)));
    *ranPatcher = true;
    QString reason;
    switch (runPatcher(*image, gameDirectory, &reason)) {
    case PatcherResult::Succeeded:
        return true;
    case PatcherResult::NotLoaded:
        // For a failed load the reason goes to the debug log only, while for Failed it is shown in
        // the line.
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
