#include "FinishDownload.h"

#include "base/crypto/FileDigest.h"
#include "window/Reporting.h"

#include <QFile>
#include <QNetworkReply>

namespace {

const char *const downloadingDataFailed = "An error occurred downloading data. See the status bar "
                                          "for more information and try again later.";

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

void discardDownload(KavraVodavi *window, QFile *target, const QString &statusLine)
{
    reportFailure(window, statusLine, QString::fromLatin1(downloadingDataFailed));
    target->close();
    delete target;
}

} // namespace

void finishDownload(QNetworkReply *reply, KavraVodavi *window, QFile *target,
                    const QString &expectedSha256, const DownloadContinuation &onDownloaded)
{
    // A failed write aborts the reply; the file knows why, the reply only says it was cancelled.
    if (target->error() != QFileDevice::NoError) {
        discardDownload(window, target, fileErrorLine(target));
    } else if (reply->error() != QNetworkReply::NoError) {
        discardDownload(window, target, errorLine(reply->errorString()));
    } else {
        window->ui.progressBar->setMaximum(0);
        if (!target->flush()) {
            discardDownload(window, target, fileErrorLine(target));
        } else {
            target->seek(0);
            if (expectedSha256.isEmpty() || sha256OfFile(*target) == expectedSha256.toLower())
                onDownloaded();
            else
                discardDownload(window, target,
                                errorLine(QStringLiteral("Downloaded data has incorrect hash.")));
        }
    }
    restoreIdleState(window);
}
