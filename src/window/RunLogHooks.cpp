/*
 * Writes what the window shows into the run log. logStatusLines connects once to a status bar and
 * logs each new non-empty line under "status". logJobOutcome is called with a job and its result,
 * and logs the job's class and how it ended under "job".
 */
#include "RunLogHooks.h"

#include "base/log/RunLog.h"

#include <QStatusBar>

namespace {

// The three known results each map to a lowercase word; any other value falls through to "ended",
// so the log line never ends in an empty word.
QString outcomeOf(JobResult result)
{
    switch (result) {
    case JobResult::Succeeded:
        return QStringLiteral("succeeded");
    case JobResult::Failed:
        return QStringLiteral("failed");
    case JobResult::Cancelled:
        return QStringLiteral("cancelled");
    }
    return QStringLiteral("ended");
}

} // namespace

void logStatusLines(QStatusBar *statusBar)
{
    // A message is cleared before the next is shown: only the lines themselves say anything.
    QObject::connect(statusBar, &QStatusBar::messageChanged, statusBar, [](const QString &line) {
        if (!line.isEmpty())
            RunLog::write(QStringLiteral("status"), line);
    });
}

void logJobOutcome(const Job *job, JobResult result)
{
    // The class name comes from the job's meta-object at run time. For example, a job whose class
    // is reported as UninstallJob and that failed is logged as "UninstallJob failed".
    RunLog::write(QStringLiteral("job"),
                  QString::fromLatin1(job->metaObject()->className()) + QLatin1Char(' ')
                      + outcomeOf(result));
}
