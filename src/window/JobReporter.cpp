#include "JobReporter.h"

#include "jobs/Job.h"
#include "ui_KavraVodavi.h"
#include "window/MessageBox.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace {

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
    return QMessageBox::Critical;
}

} // namespace

JobReporter::JobReporter(QMainWindow *window, Ui::KavraVodaviClass &ui)
    : QObject(window), window(window), ui(ui)
{
}

void JobReporter::follow(Job *job)
{
    connect(job, &Job::statusLine, this, &JobReporter::showStatus);
    connect(job, &Job::progress, this, &JobReporter::showProgress);
    connect(job, &Job::box, this, &JobReporter::showBox);
    connect(job, &Job::busy, this, &JobReporter::enterBusyState);
    connect(job, &Job::idle, this, &JobReporter::restoreIdleState);
    connect(job, &Job::progressStopped, this, [this] { ui.progressBar->setMaximum(1); });
    connect(job, &Job::exitRequested, this, [] { QCoreApplication::exit(0); });
    connect(job, &Job::jobStarted, this, &JobReporter::follow);
}

void JobReporter::showStatus(const QString &line)
{
    window->statusBar()->showMessage(line, 0);
}

void JobReporter::showProgress(qint64 done, qint64 total)
{
    if (total > 0) {
        ui.progressBar->setMaximum(progressScale);
        ui.progressBar->setValue(int(done * progressScale / total));
    } else {
        ui.progressBar->setMaximum(0);
    }
}

void JobReporter::showBox(const JobBox &box)
{
    showMessageBox(window, iconOf(box.kind), box.title, box.text);
}

void JobReporter::enterBusyState()
{
    ui.progressBar->setMaximum(0);
    ui.tabWidget->setEnabled(false);
    ui.patchButton->setEnabled(false);
    ui.actionInstalledMods->setEnabled(false);
    ui.actionReload->setEnabled(false);
}

void JobReporter::restoreIdleState()
{
    ui.progressBar->setMaximum(1);
    ui.tabWidget->setEnabled(true);
    ui.patchButton->setEnabled(true);
    ui.actionInstalledMods->setEnabled(true);
    ui.actionReload->setEnabled(true);
}
