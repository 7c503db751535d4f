#include "UninstallJob.h"

#include "base/StatusLine.h"
#include "base/installation/Uninstall.h"
#include "base/records/InstalledVersions.h"
#include "jobs/BoxTexts.h"
#include "jobs/OffThread.h"

UninstallJob::UninstallJob(QObject *parent, const Mod &mod, const QDir &gameDirectory)
    : Job(parent), mod(mod), gameDirectory(gameDirectory)
{
}

void UninstallJob::start()
{
    emit busy();
    emit statusLine(tr("Uninstalling %1...").arg(quotedName(mod)));
    runOffThread<UninstallOutcome>(
        this,
        [gameDirectory = gameDirectory, id = mod.id](WorkReport &) {
            return uninstallRecordedMod(gameDirectory, id);
        },
        [this](const UninstallOutcome &outcome) {
            if (!outcome.succeeded) {
                reportFailure(errorLine(outcome.error),
                              BoxText::translated(BoxText::uninstallingModFailed));
                endIdle();
                return;
            }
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
