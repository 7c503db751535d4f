#include "download/FinishDownload.h"
#include "window/KavraVodavi.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkConfiguration>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr qint64 readChunkSize = 8192;
// Without a bound Qt keeps reading from the network into memory while the GUI thread is busy.
constexpr qint64 replyBufferSize = 1024 * 1024;
constexpr int progressScale = 1024;

void showDownloadProgress(QProgressBar *bar, qint64 received, qint64 total)
{
    if (total > 0) {
        bar->setMaximum(progressScale);
        bar->setValue(int(received * progressScale / total));
    } else {
        bar->setMaximum(0);
    }
}

void drainReply(KavraVodavi *window, QNetworkReply *reply, QFile *target)
{
    char chunk[readChunkSize];
    while (reply->bytesAvailable() > 0) {
        const qint64 read = reply->read(chunk, readChunkSize);
        if (read <= 0)
            return;
        if (target->write(chunk, read) != read) {
            // A short file must not be passed on. Aborting finishes the reply at once:
            // finishDownload reports the file's error and deletes target before abort returns.
            QObject::disconnect(reply, &QNetworkReply::downloadProgress, window, nullptr);
            reply->abort();
            return;
        }
    }
}

} // namespace

void KavraVodavi::download(const QUrl &url, const QString &expectedSha256, QFile *target,
                           const DownloadContinuation &onDownloaded)
{
    auto *manager = new QNetworkAccessManager;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Deprecated in Qt 5.15, kept for the earlier Qt 5 releases the program also builds with.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    manager->setConfiguration(QNetworkConfiguration());
    QT_WARNING_POP
#endif
    // Deferred: the manager emits finished from inside the reply's own signals.
    connect(manager, &QNetworkAccessManager::finished, this, [manager] { manager->deleteLater(); });

    QNetworkReply *reply = manager->get(QNetworkRequest(url));
    reply->setReadBufferSize(replyBufferSize);

    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        showDownloadProgress(ui.progressBar, received, total);
    });
    connect(reply, &QNetworkReply::readyRead, this,
            [this, reply, target] { drainReply(this, reply, target); });
    connect(reply, &QNetworkReply::readChannelFinished, this,
            [this, reply, target, expectedSha256, onDownloaded] {
                finishDownload(reply, this, target, expectedSha256, onDownloaded);
            });
}
