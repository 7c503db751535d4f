#pragma once

#include "base/CancelFlag.h"
#include "net/Download.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// A modal box that a job asks for: its words and its kind.
struct JobBox
{
    enum class Kind { Information, Warning, Critical };
    Kind kind = Kind::Critical;
    QString title;
    QString text;
};

// A question a job waits on, answered "Continue" or "Cancel".
struct JobQuestion
{
    QString title;
    QString text;
};

// Whoever shows a job's box calls this once it is closed, and a question's answer once it is
// given (true only when the player chose to go on); on the job's thread, once. What comes after
// the job has gone reaches no one.
using JobBoxClosed = std::function<void()>;
using JobAnswer = std::function<void(bool goOn)>;

// How a job ended.
enum class JobResult { Succeeded, Failed, Cancelled };

// Work started by a command of the window. It reports only through these signals, which the window
// turns into its status line, boxes, progress bar and busy state; it knows nothing of widgets. A
// job lives on the window's thread and runs its blocking steps off it (runOffThread). It ends once,
// with one result, and deletes itself then.
class Job : public QObject
{
    Q_OBJECT

public:
    explicit Job(QObject *parent);

    virtual void start() = 0;
    // Asks the job to stop as soon as it can without harm; it ends as usual, with its result. A
    // step that cannot be cancelled runs to its end. The steps on the job's thread hear it as
    // cancelling(), those off it see cancelFlag().
    void cancel();
    bool cancelRequested() const { return cancelled->isCancelled(); }
    // Whether a Cancel would stop the step under way now: the window offers Cancel only then.
    bool isCancellable() const { return cancellableNow; }
    void setCancellable(bool now);
    // What the job works on, which only one job at a time may; empty when any number may.
    virtual QString target() const { return QString(); }

signals:
    void statusLine(const QString &line);
    // total 0: under way, how long is not known.
    void progress(qint64 done, qint64 total);
    // Shown without holding the job's thread; the job ends, or goes on where it must wait, once
    // closed() is called. Nothing connected: nothing to wait for.
    void box(const JobBox &box, const JobBoxClosed &closed);
    // Shown like a box; the job goes on once answered() is called. Nothing connected: no.
    void question(const JobQuestion &question, const JobAnswer &answered);
    // Work under way, nothing more may be started; and its end.
    void busy();
    void idle();
    // The progress bar stops, nothing else changes.
    void progressStopped();
    // A job this one started: reported like this one. Emitted before the new job starts.
    void jobStarted(Job *job);
    // The program has nothing more to do.
    void exitRequested();
    // Asked to cancel: the step under way on the job's thread (a transfer) stops where it can.
    void cancelling();
    void cancellableChanged(bool now);
    void finished(JobResult result);

protected:
    std::shared_ptr<const CancelFlag> cancelFlag() const { return cancelled; }
    // A download as a step of this job: its progress is the job's, a Cancel stops it, and Cancel
    // is offered while it runs. Goes with the job.
    Download *startDownload(const QUrl &url, const QString &expectedSha256, QFile *target,
                            const DownloadEnd &onEnd,
                            const QByteArray &resumeValidator = QByteArray());
    void showBox(JobBox::Kind kind, const QString &title, const QString &text);
    // Runs next once every box this job showed is closed: at once when none is open.
    void whenBoxesClosed(const std::function<void()> &next);
    // Asks, and hands the answer to then: true only when the player chose to go on.
    void ask(const QString &title, const QString &text, const std::function<void(bool)> &then);
    // Asks the program to end, once the boxes are closed.
    void requestExit();
    // Critical "Error" box.
    void showErrorBox(const QString &text);
    // The status line first, so that the detail is on screen while the box is open.
    void reportFailure(const QString &statusLine, const QString &boxText);
    // A download that failed, whatever it brought.
    void reportDownloadFailure(const QString &statusLine);
    // The end of a download that failed or was cancelled, with the line that says which.
    void endStoppedDownload(const QString &failureLine, const QString &cancelledLine);
    // The job stopped for a Cancel and took back what it had begun: says so, and ends cancelled.
    void reportCancelled(const QString &statusLine);
    // After the last signal, once the boxes are closed: finished, and gone once the window's
    // thread gets back to its loop.
    void end();
    // The end of every job that entered the busy state, once the boxes are closed.
    void endIdle();

private:
    void boxClosed();

    std::shared_ptr<CancelFlag> cancelled = std::make_shared<CancelFlag>();
    bool cancellableNow = false;
    int openBoxes = 0;
    QList<std::function<void()>> waitingForBoxes;
    JobResult result = JobResult::Succeeded;
};

Q_DECLARE_METATYPE(JobResult)
