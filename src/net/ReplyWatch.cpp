#include "ReplyWatch.h"

#include "base/StatusLine.h"
#include "net/PeerCertificate.h"
#include "net/ReplyLog.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace {

// Long enough for a slow link, which still brings some bytes every few seconds; short of what a
// player waits before giving up. The system's own TCP time-outs take a quarter of an hour.
constexpr int defaultStallSeconds = 30;
// A server sends its head as soon as it starts to answer. One that never ends it fills Qt's memory
// at some 30 MB a second over loopback.
constexpr int longestHeadMilliseconds = 10000;

QString sizeText(qint64 bytes)
{
    return QLocale::system().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

int ReplyWatch::stallMilliseconds()
{
    bool valid = false;
    const double seconds = qEnvironmentVariable("KAVRA_VODAVI_STALL_SECONDS").toDouble(&valid);
    return int(1000 * (valid && seconds > 0 ? seconds : defaultStallSeconds));
}

int ReplyWatch::headMilliseconds()
{
    return qMin(stallMilliseconds(), longestHeadMilliseconds);
}

ReplyWatch::ReplyWatch(QNetworkReply *reply, const TransferLimits &limits)
    : QObject(reply), reply(reply), limits(limits)
{
    stallTimer.setSingleShot(true);
    stallTimer.setInterval(stallMilliseconds());
    connect(&stallTimer, &QTimer::timeout, this, [this] { stopForTime(stallTimer); });
    headTimer.setSingleShot(true);
    headTimer.setInterval(headMilliseconds());
    connect(&headTimer, &QTimer::timeout, this, [this] { stopForTime(headTimer); });
    const auto arrived = [this] { stallTimer.start(); };
    connect(reply, &QNetworkReply::metaDataChanged, this, arrived);
    connect(reply, &QNetworkReply::encrypted, this, arrived);
    connect(reply, &QNetworkReply::readyRead, this, arrived);
    connect(reply, &QNetworkReply::finished, &stallTimer, &QTimer::stop);
    connect(reply, &QNetworkReply::finished, &headTimer, &QTimer::stop);
    connect(reply, &QNetworkReply::encrypted, this, [this] {
        connectionUp = true;
        awaitHead();
    });
    connect(reply, &QNetworkReply::redirected, this, &ReplyWatch::awaitHead);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        headArrived = true;
        headTimer.stop();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatch::checkAnswer);
    connect(reply, &QNetworkReply::encrypted, this, &ReplyWatch::checkPeerName);
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        certificateProblems = certificateProblemText(errors);
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { refuseBeyondBound(received); });
    stallTimer.start();
    awaitHead();
    connect(reply, &QNetworkReply::finished, this,
            [this] { logFinishedReply(this->reply, failureLine()); });
}

// When the head may take as long as a stall, the stall's timer alone watches it.
void ReplyWatch::awaitHead()
{
    headArrived = false;
    if (headTimer.interval() < stallTimer.interval())
        headTimer.start();
}

// Once the connection is up, what does not come in time is the end of a head, which may be
// under way however long: no byte of it is told.
void ReplyWatch::stopForTime(const QTimer &timer)
{
    const double seconds = timer.interval() / 1000.0;
    if (&timer == &headTimer || (connectionUp && !headArrived))
        stop(QCoreApplication::translate(
                 "ReplyWatch",
                 "The server did not complete the head of its answer within %1 "
                 "seconds.")
                 .arg(seconds));
    else
        stop(QCoreApplication::translate(
                 "ReplyWatch", "The server stopped answering: nothing arrived for %1 seconds.")
                 .arg(seconds));
}

bool ReplyWatch::headBeyondBound() const
{
    qint64 bytes = 0;
    for (const QNetworkReply::RawHeaderPair &header : reply->rawHeaderPairs())
        bytes += header.first.size() + header.second.size();
    return bytes > maximumHead;
}

void ReplyWatch::checkAnswer()
{
    if (headBeyondBound()) {
        stop(QCoreApplication::translate("ReplyWatch",
                                         "The head of the server's answer is larger than %1.")
                 .arg(sizeText(maximumHead)));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (limits.refuseRedirects && status >= 300 && status < 400) {
        refuse(QCoreApplication::translate("ReplyWatch",
                                           "The server answered with a redirect (HTTP %1), which "
                                           "downloads do not follow.")
                   .arg(status));
        return;
    }
    refuseBeyondBound(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

void ReplyWatch::refuseBeyondBound(qint64 bodySize)
{
    if (limits.maximumBody >= 0 && bodySize > limits.maximumBody)
        refuse(QCoreApplication::translate("ReplyWatch", "The server's answer is larger than %1.")
                   .arg(sizeText(limits.maximumBody)));
}

// Qt accepts a certificate whose common name is our host even when its subjectAltName names only
// others; those entries are meant to be the whole list.
void ReplyWatch::checkPeerName()
{
    if (!certificateNamesHost(reply->sslConfiguration().peerCertificate(), reply->url().host()))
        refuse(hostNameMismatchText());
}

void ReplyWatch::refuse(const QString &why)
{
    if (!stopped() && !reply->isFinished())
        refused = true;
    stop(why);
}

void ReplyWatch::stop(const QString &why)
{
    if (!reason.isEmpty() || reply->isFinished())
        return;
    reason = why;
    stallTimer.stop();
    reply->abort();
}

QString ReplyWatch::failureLine() const
{
    if (!reason.isEmpty())
        return errorLine(reason);
    if (reply->error() == QNetworkReply::NoError)
        return QString();
    if (reply->error() == QNetworkReply::SslHandshakeFailedError && !certificateProblems.isEmpty())
        return errorLine(
            QCoreApplication::translate("ReplyWatch", "The server's certificate was refused: %1")
                .arg(certificateProblems));
    return errorLine(reply->errorString());
}
