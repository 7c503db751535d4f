#include "UninstallJob.h"

#include "base/records/InstalledVersions.h"
#include "base/uninstall/Uninstall.h"
#include "jobs/OffThread.h"

UninstallJob::UninstallJob(QObject *parent, const Mod &mod, const QDir &gameDirectory)
    : Job(parent), mod(mod), gameDirectory(gameDirectory)
{
}

void UninstallJob::start()
{
    emit busy();
    emit statusLine(QStringLiteral("Uninstalling ") + quotedName(mod) + QStringLiteral("..."));
    runOffThread<UninstallOutcome>(
        this,
        [gameDirectory = gameDirectory, id = mod.id](WorkReport &) {
            return uninstallRecordedMod(gameDirectory, id);
        },
        [this](const UninstallOutcome &outcome) {
            if (!outcome.succeeded) {
                reportFailure(QStringLiteral("ERROR: ") + outcome.error,
                              QStringLiteral("An error occurred uninstalling the mod. See the "
                                             "status bar for more information and try again "
                                             "later."));
                endIdle();
                return;
            }
            forgetInstalledVersion(mod.id);
            emit modUninstalled();
            emit statusLine(QStringLiteral("Done."));
            if (!outcome.leftAsTheyAre.isEmpty()) {
                showBox(JobBox::Kind::Warning, QStringLiteral("Uninstall"),
                        QString::number(outcome.leftAsTheyAre.size())
                            + QStringLiteral(" file(s) changed since ") + quotedName(mod)
                            + QStringLiteral(" was installed were left as they are:\n\n")
                            + outcome.leftAsTheyAre.join(QLatin1Char('\n')));
            }
            endIdle();
        });
}
