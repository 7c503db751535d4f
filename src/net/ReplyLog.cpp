/*
 * Writes one line per finished reply to the run log under "http", such as the address followed by
 * "HTTP 404" and the failure line.
 */
#include "ReplyLog.h"

#include "base/log/RunLog.h"

#include <QNetworkReply>

void logFinishedReply(const QNetworkReply *reply, const QString &failureLine)
{
    QStringList outcome {
        reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)};
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // There is no status when no answer came, for a refused connection say, and the line then
    // leaves it out.
    if (status.isValid())
        outcome << QStringLiteral("HTTP ") + status.toString();
    if (!failureLine.isEmpty())
        outcome << failureLine;
    RunLog::write(QStringLiteral("http"), outcome.join(QLatin1Char(' ')));
}
