#pragma once

#include <QObject>
#include <QSet>

class Job;
class QMainWindow;

namespace Ui {
class KavraVodaviClass;
}

// The one place where jobs reach the window: their status lines, boxes, progress and busy state.
// The window stays busy until the last busy job has gone idle, offers Cancel while a job under way
// can be cancelled (Job::isCancellable), and the Mods menu's Installed Mods and Reload only while
// none runs.
class JobReporter : public QObject
{
    Q_OBJECT

public:
    // The form's widgets are those of the window, set up later in its constructor.
    JobReporter(QMainWindow *window, Ui::KavraVodaviClass &ui);

    // Shows what the job reports from now on, and what the jobs it starts report.
    void follow(Job *job);
    // Asks every job that can be cancelled now to stop.
    void cancelAll();
    // Whether a job under way works on target (Job::target).
    bool isUnderWay(const QString &target) const;

signals:
    // Whether any job is under way now; told each time a job starts or ends.
    void jobsUnderWay(bool any);

private:
    void showStatus(const QString &line);
    void showProgress(qint64 done, qint64 total);
    void enterBusyState(Job *job);
    void leaveBusyState(Job *job);
    void forget(Job *job);
    void showWhatMayStart();

    QMainWindow *window;
    Ui::KavraVodaviClass &ui;
    QSet<Job *> running;
    QSet<Job *> busy;
    QSet<Job *> cancellable;
};
