/*
 * Implements the endings all jobs share: status lines, boxes, questions and cancellation. Boxes
 * are counted as they open and close. whenBoxesClosed holds a step until the count reaches zero,
 * so endIdle and end emit their signals and delete the job only after every open box is closed.
 */
#include "Job.h"

#include "jobs/BoxTexts.h"

#include <QMetaMethod>
#include <QPointer>

Job::Job(QObject *parent) : QObject(parent) { }

void Job::cancel()
{
    cancelled->cancel();
    emit cancelling();
}

void Job::setCancellable(bool now)
{
    // cancellableChanged fires only when the value actually changes.
    if (now == cancellableNow)
        return;
    cancellableNow = now;
    emit cancellableChanged(now);
}

Download *Job::startDownload(const QUrl &url, const QString &expectedSha256, QFile *target,
                             const DownloadEnd &onEnd, const QByteArray &resumeValidator)
{
    setCancellable(true);
    auto *download = new Download(
        this, url, expectedSha256, target,
        [this, onEnd](const QString &failureLine) {
            // Cancellable turns off before the caller's end runs, since that end may start another
            // step.
            setCancellable(false);
            onEnd(failureLine);
        },
        resumeValidator);
    connect(download, &Download::progress, this, &Job::progress);
    connect(this, &Job::cancelling, download, &Download::cancel);
    return download;
}

void Job::showBox(JobBox::Kind kind, const QString &title, const QString &text)
{
    // With no listener, no box is counted, so nothing waits for a close that would never come.
    if (!isSignalConnected(QMetaMethod::fromSignal(&Job::box)))
        return;
    ++openBoxes;
    // The close callback may outlive the job; the QPointer makes it do nothing in that case.
    emit box(JobBox {kind, title, text}, [job = QPointer<Job>(this)] {
        if (job)
            job->boxClosed();
    });
}

void Job::boxClosed()
{
    // Queued steps run only when the last box closes. The loop rechecks openBoxes on each pass, so
    // a step that opens a box leaves the rest queued.
    if (--openBoxes > 0)
        return;
    // A step run here may show another box, and wait for it in turn.
    while (openBoxes == 0 && !waitingForBoxes.isEmpty())
        waitingForBoxes.takeFirst()();
}

void Job::whenBoxesClosed(const std::function<void()> &next)
{
    if (openBoxes == 0)
        next();
    else
        waitingForBoxes.append(next);
}

void Job::ask(const QString &title, const QString &text, const std::function<void(bool)> &then)
{
    // With no listener, the answer is no, given at once.
    if (!isSignalConnected(QMetaMethod::fromSignal(&Job::question))) {
        then(false);
        return;
    }
    emit question(JobQuestion {title, text}, [job = QPointer<Job>(this), then](bool goOn) {
        if (job)
            then(goOn);
    });
}

void Job::requestExit()
{
    whenBoxesClosed([this] { emit exitRequested(); });
}

void Job::showErrorBox(const QString &text)
{
    // The result is set even when no box can be shown.
    result = JobResult::Failed;
    showBox(JobBox::Kind::Critical, tr("Error"), text);
}

void Job::reportFailure(const QString &line, const QString &boxText)
{
    emit statusLine(line);
    showErrorBox(boxText);
}

void Job::reportDownloadFailure(const QString &line)
{
    reportFailure(line, BoxText::translated(BoxText::downloadingDataFailed));
}

void Job::endStoppedDownload(const QString &failureLine, const QString &cancelledLine)
{
    if (cancelRequested())
        reportCancelled(cancelledLine);
    else
        reportDownloadFailure(failureLine);
    endIdle();
}

void Job::reportCancelled(const QString &line)
{
    result = JobResult::Cancelled;
    emit statusLine(line);
}

void Job::endIdle()
{
    // idle is emitted first; then end() waits again, in case a box opened in between.
    whenBoxesClosed([this] {
        emit idle();
        end();
    });
}

void Job::end()
{
    whenBoxesClosed([this] {
        emit finished(result);
        // deleteLater lets the handlers of finished still use the job.
        deleteLater();
    });
}
