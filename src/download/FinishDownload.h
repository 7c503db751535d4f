#pragma once

#include "window/KavraVodavi.h"

class QFile;
class QNetworkReply;

// The end of every download: reports a failed reply, write or digest and discards the file, or
// hands the file to onDownloaded. The window is idle again when it returns.
void finishDownload(QNetworkReply *reply, KavraVodavi *window, QFile *target,
                    const QString &expectedSha256, const DownloadContinuation &onDownloaded);
