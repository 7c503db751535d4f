#include "Download.h"

#include "jobs/Job.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkConfiguration>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr qint64 readChunkSize = 8192;
// Without a bound Qt keeps reading from the network into memory while the disk is slower.
constexpr qint64 replyBufferSize = 1024 * 1024;

QString errorLine(const QString &reason)
{
    return QStringLiteral("ERROR: ") + reason;
}

QString fileErrorLine(QFile *target)
{
    // Qt keeps no reason for a short write ("Unknown error"); one more flush runs into the
    // system's own (disk full, file too large) and records it.
    target->flush();
    return errorLine(target->errorString());
}

} // namespace

Download::Download(Job *job, const QUrl &url, const QString &expectedSha256, QFile *target,
                   const DownloadEnd &onEnd)
    : QObject(job), job(job), expectedSha256(expectedSha256), target(target), onEnd(onEnd)
{
    auto *manager = new QNetworkAccessManager(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Deprecated in Qt 5.15, kept for the earlier Qt 5 releases the program also builds with.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    manager->setConfiguration(QNetworkConfiguration());
    QT_WARNING_POP
#endif
    reply = manager->get(QNetworkRequest(url));
    reply->setReadBufferSize(replyBufferSize);
    connect(reply, &QNetworkReply::downloadProgress, job, [job](qint64 received, qint64 total) {
        emit job->progress(received, qMax(total, 0LL));
    });
    connect(reply, &QNetworkReply::readyRead, this, &Download::drain);
    connect(reply, &QNetworkReply::readChannelFinished, this, &Download::finish);
}

void Download::drain()
{
    char chunk[readChunkSize];
    while (reply->bytesAvailable() > 0) {
        const qint64 read = reply->read(chunk, readChunkSize);
        if (read <= 0)
            return;
        if (target->write(chunk, read) != read) {
            // A short file must not be passed on. Aborting finishes the reply at once, which
            // reports the file's error.
            disconnect(reply, &QNetworkReply::downloadProgress, job, nullptr);
            reply->abort();
            return;
        }
        if (!expectedSha256.isEmpty())
            written.addData(chunk, size_t(read));
    }
}

void Download::finish()
{
    // A failed write aborts the reply; the file knows why, the reply only says it was cancelled.
    if (target->error() != QFileDevice::NoError)
        onEnd(fileErrorLine(target));
    else if (reply->error() != QNetworkReply::NoError)
        onEnd(errorLine(reply->errorString()));
    else if (!target->flush())
        onEnd(fileErrorLine(target));
    else
        checkDigest();
}

void Download::checkDigest()
{
    // Where the continuation finds the file: at its start, or at its end once a digest was checked,
    // as if the check had read it.
    if (expectedSha256.isEmpty()) {
        target->seek(0);
        handOver();
    } else if (written.hexDigest() == expectedSha256.toLower()) {
        target->seek(target->size());
        handOver();
    } else {
        onEnd(errorLine(QStringLiteral("Downloaded data has incorrect hash.")));
    }
}

void Download::handOver()
{
    // Busy until the next step shows how far it has come.
    emit job->progress(0, 0);
    onEnd(QString());
}
