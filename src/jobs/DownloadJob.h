#pragma once

#include "jobs/Job.h"

#include "jobs/DownloadContinuation.h"

#include <QUrl>

class QFile;

// A download of a file the caller created and opened, ended as every download ends: a failed
// reply, write or digest is reported and the file discarded, or the continuation runs; then the
// window is idle again. A Cancel discards the file as a failure does, without the box.
class DownloadJob : public Job
{
    Q_OBJECT

public:
    DownloadJob(QObject *parent, const QUrl &url, const QString &expectedSha256, QFile *target,
                const DownloadContinuation &onDownloaded);

    void start() override;

private:
    QUrl url;
    QString expectedSha256;
    QFile *target;
    DownloadContinuation onDownloaded;
};
