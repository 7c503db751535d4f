#include "DownloadJob.h"

#include <QFile>

DownloadJob::DownloadJob(QObject *parent, const QUrl &url, const QString &expectedSha256,
                         QFile *target, const DownloadContinuation &onDownloaded)
    : Job(parent), url(url), expectedSha256(expectedSha256), target(target),
      onDownloaded(onDownloaded)
{
}

void DownloadJob::start()
{
    startDownload(url, expectedSha256, target, [this](const QString &failureLine) {
        // A download that finishes after Cancel was requested is discarded, just like a failure.
        if (failureLine.isEmpty() && !cancelRequested()) {
            onDownloaded();
            // The window goes idle only after the continuation has run.
            endIdle();
            return;
        }
        // A plain file would stay behind at whatever size it reached.
        target->remove();
        // On the failure path the job deletes the file; on success the continuation owns it.
        delete target;
        endStoppedDownload(failureLine, tr("Cancelled the download."));
    });
}
