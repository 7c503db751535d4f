#include "Job.h"

#include "jobs/BoxTexts.h"

Job::Job(QObject *parent) : QObject(parent) { }

void Job::cancel()
{
    cancelled->cancel();
    emit cancelling();
}

void Job::setCancellable(bool now)
{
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
    emit box(JobBox {kind, title, text});
}

bool Job::confirmed(const QString &title, const QString &text)
{
    bool answer = false;
    emit question(JobQuestion {title, text}, &answer);
    return answer;
}

void Job::showErrorBox(const QString &text)
{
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
    emit idle();
    end();
}

void Job::end()
{
    emit finished(result);
    deleteLater();
}
