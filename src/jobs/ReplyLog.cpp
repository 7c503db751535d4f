/*
 * Logs each reply once it finishes: its address without user info, query and fragment, then its
 * HTTP status when there is one, then the watch's failure line.
 */
#include "ReplyLog.h"

#include "base/log/RunLog.h"
#include "jobs/ReplyWatch.h"

#include <QNetworkReply>

void logReplyWhenFinished(QNetworkReply *reply, const ReplyWatch *watch)
{
    // The watch is the connection's context, so once it is destroyed the lambda no longer runs.
    QObject::connect(reply, &QNetworkReply::finished, watch, [reply, watch] {
        QStringList outcome {
            reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)};
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid())
            outcome << QStringLiteral("HTTP ") + status.toString();
        const QString failure = watch->failureLine();
        if (!failure.isEmpty())
            outcome << failure;
        RunLog::write(QStringLiteral("http"), outcome.join(QLatin1Char(' ')));
    });
}
