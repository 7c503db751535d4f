/*
 * Connects each followed job's signals to the main window: status lines, progress, boxes,
 * questions and busy state. Three sets track jobs: running (from follow until finished),
 * cancellable and busy (between busy and idle). The Cancel button, Installed Mods, Reload and the
 * jobsUnderWay signal follow the first two sets. The tabs and the Install button follow busy. Jobs
 * that a followed job starts are followed the same way.
 */
#include "JobReporter.h"

#include "jobs/Job.h"
#include "ui_KavraVodavi.h"
#include "window/MessageBox.h"
#include "window/RunLogHooks.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>

namespace {

// Progress is scaled to 1024 steps, so byte counts too large for an int still fit the bar.
constexpr int progressScale = 1024;

QMessageBox::Icon iconOf(JobBox::Kind kind)
{
    switch (kind) {
    case JobBox::Kind::Information:
        return QMessageBox::Information;
    case JobBox::Kind::Warning:
        return QMessageBox::Warning;
    case JobBox::Kind::Critical:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the enum's three kinds.
    return QMessageBox::Critical;
}

} // namespace

JobReporter::JobReporter(QMainWindow *window, Ui::KavraVodaviClass &ui)
    : QObject(window), window(window), ui(ui)
{
}

void JobReporter::follow(Job *job)
{
    // The job counts as running before its signals are connected, so Reload and Installed Mods are
    // off from the start.
    running.insert(job);
    if (job->isCancellable())
        cancellable.insert(job);
    showWhatMayStart();
    connect(job, &Job::statusLine, this, &JobReporter::showStatus);
    connect(job, &Job::progress, this, &JobReporter::showProgress);
    connect(job, &Job::box, this, [this](const JobBox &box, const JobBoxClosed &closed) {
        openMessageBox(window, iconOf(box.kind), box.title, box.text, closed);
    });
    connect(job, &Job::question, this,
            [this](const JobQuestion &question, const JobAnswer &answered) {
                openContinueQuestion(window, question.title, question.text, answered);
            });
    connect(job, &Job::busy, this, [this, job] { enterBusyState(job); });
    connect(job, &Job::idle, this, [this, job] { leaveBusyState(job); });
    connect(job, &Job::finished, this, [this, job] { forget(job); });
    connect(job, &Job::finished, this, [job](JobResult result) { logJobOutcome(job, result); });
    connect(job, &Job::progressStopped, this, [this] { ui.progressBar->setMaximum(1); });
    connect(job, &Job::exitRequested, this, [] { QCoreApplication::exit(0); });
    // A job that this job starts goes through follow too, so it is tracked the same way.
    connect(job, &Job::jobStarted, this, &JobReporter::follow);
    connect(job, &Job::cancellableChanged, this, [this, job](bool now) {
        if (now)
            cancellable.insert(job);
        else
            cancellable.remove(job);
        showWhatMayStart();
    });
}

void JobReporter::showStatus(const QString &line)
{
    window->statusBar()->showMessage(line, 0);
}

void JobReporter::showProgress(qint64 done, qint64 total)
{
    if (total > 0) {
        ui.progressBar->setMaximum(progressScale);
        // For example, 512 of 2048 bytes gives 512 * 1024 / 2048 = 256, a quarter of the bar. A
        // total of zero or less turns the bar into a busy indicator.
        ui.progressBar->setValue(int(done * progressScale / total));
    } else {
        ui.progressBar->setMaximum(0);
    }
}

void JobReporter::cancelAll()
{
    // A job may end, and leave the set, while it is told.
    const QSet<Job *> underWay = cancellable;
    for (Job *job : underWay) {
        // The copy is walked, but each job is checked in the live set, so a job that already left
        // is not told.
        if (cancellable.contains(job))
            job->cancel();
    }
}

bool JobReporter::isUnderWay(const QString &target) const
{
    // An empty target matches nothing, so jobs without a target never block each other.
    return !target.isEmpty() && std::any_of(running.cbegin(), running.cend(), [&target](Job *job) {
        return job->target() == target;
    });
}

void JobReporter::enterBusyState(Job *job)
{
    busy.insert(job);
    ui.progressBar->setMaximum(0);
    ui.tabWidget->setEnabled(false);
    ui.patchButton->setEnabled(false);
}

// A job that started another (an installation that needs the mod loader) leaves the window busy
// until that one is done too.
void JobReporter::leaveBusyState(Job *job)
{
    busy.remove(job);
    if (!busy.isEmpty())
        return;
    ui.progressBar->setMaximum(1);
    ui.tabWidget->setEnabled(true);
    ui.patchButton->setEnabled(true);
}

void JobReporter::forget(Job *job)
{
    running.remove(job);
    cancellable.remove(job);
    // A job that finishes while still busy releases the window as if it had gone idle.
    if (busy.contains(job))
        leaveBusyState(job);
    showWhatMayStart();
}

// No second start-up exchange and no Uninstall beside a job under way.
void JobReporter::showWhatMayStart()
{
    ui.cancelButton->setVisible(!cancellable.isEmpty());
    ui.actionInstalledMods->setEnabled(running.isEmpty());
    ui.actionReload->setEnabled(running.isEmpty());
    emit jobsUnderWay(!running.isEmpty());
}
