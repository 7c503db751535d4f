#pragma once

class QNetworkReply;
class ReplyWatch;

// Writes the reply's address, without its query, and how it ended (its HTTP status, else the
// watch's failure line) to the run's log once it finishes. Neither the query, the headers nor the
// body: they may carry what is not ours to keep.
void logReplyWhenFinished(QNetworkReply *reply, const ReplyWatch *watch);
