#pragma once

class QNetworkReply;
class QString;

// Writes the finished reply's address, without its query, and how it ended (its HTTP status, and
// the failure line when it failed) to the run's log. Neither the query, the headers nor the body:
// they may carry what is not ours to keep.
void logFinishedReply(const QNetworkReply *reply, const QString &failureLine);
