#pragma once

#include <QObject>

class Job;
class QMainWindow;
struct JobBox;

namespace Ui {
class KavraVodaviClass;
}

// The one place where jobs reach the window: their status lines, boxes, progress and busy state.
class JobReporter : public QObject
{
    Q_OBJECT

public:
    // The form's widgets are those of the window, set up later in its constructor.
    JobReporter(QMainWindow *window, Ui::KavraVodaviClass &ui);

    // Shows what the job reports from now on, and what the jobs it starts report.
    void follow(Job *job);

private:
    void showStatus(const QString &line);
    void showProgress(qint64 done, qint64 total);
    void showBox(const JobBox &box);
    void enterBusyState();
    void restoreIdleState();

    QMainWindow *window;
    Ui::KavraVodaviClass &ui;
};
