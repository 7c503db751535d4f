/*
 * Uninstalls an installed mod by its record on a worker thread. The result comes back in an
 * UninstallEnd. A failure reports the reason and leaves the installed version recorded. A success
 * forgets the version, signals it and warns about any files left unchanged because they changed
 * since install.
 */
#include "UninstallJob.h"

#include "base/StatusLine.h"
#include "base/installation/Uninstall.h"
#include "base/records/InstalledVersions.h"
#include "jobs/BoxTexts.h"
#include "jobs/OffThread.h"

namespace {

// What the uninstall hands back from the pool.
struct UninstallEnd
{
    // Set from uninstallRecordedMod's return value; false until then.
    bool succeeded = false;
    QString reason;
    // Paths that were left in place; they are listed one per line in the warning box.
    QStringList leftAsTheyAre;
};

} // namespace

UninstallJob::UninstallJob(QObject *parent, const Mod &mod, const QDir &gameDirectory)
    : Job(parent), mod(mod), gameDirectory(gameDirectory)
{
}

void UninstallJob::start()
{
    emit busy();
    emit statusLine(tr("Uninstalling %1...").arg(quotedName(mod)));
    runOffThread<UninstallEnd>(
        this,
        [gameDirectory = gameDirectory, id = mod.id](WorkReport &) {
            UninstallEnd end;
            end.succeeded =
                uninstallRecordedMod(gameDirectory, id, &end.reason, &end.leftAsTheyAre);
            return end;
        },
        [this](const UninstallEnd &outcome) {
            if (!outcome.succeeded) {
                reportFailure(errorLine(outcome.reason),
                              BoxText::translated(BoxText::uninstallingModFailed));
                endIdle();
                return;
            }
            // The version is forgotten only after the uninstall succeeded, so a failure keeps the
            // mod recorded.
            forgetInstalledVersion(mod.id);
            emit modUninstalled();
            emit statusLine(tr("Done."));
            if (!outcome.leftAsTheyAre.isEmpty()) {
                showBox(
                    JobBox::Kind::Warning, tr("Uninstall"),
                    tr("%n file(s) changed since %1 was installed were left as they are:", nullptr,
                       outcome.leftAsTheyAre.size())
                            .arg(quotedName(mod))
                        + QStringLiteral("\n\n") + outcome.leftAsTheyAre.join(QLatin1Char('\n')));
            }
            endIdle();
        });
}
