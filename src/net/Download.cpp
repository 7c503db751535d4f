#include "Download.h"

#include "base/OffThread.h"
#include "base/StatusLine.h"
#include "base/files/DiskSpace.h"
#include "net/NetworkAccess.h"
#include "net/ReplyWatch.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr qint64 readChunkSize = 8192;
// Without a bound Qt keeps reading from the network into memory while the disk is slower.
constexpr qint64 replyBufferSize = 1024 * 1024;
// A body of unknown length looks at the disk's free space this often.
constexpr qint64 spaceCheckInterval = 16 * 1024 * 1024;
// An error page longer than this is no page but a server that will not stop.
constexpr qint64 longestErrorPage = 1024 * 1024;

QString fileErrorLine(QFile *target)
{
    // Qt keeps no reason for a short write ("Unknown error"); one more flush runs into the
    // system's own (disk full, file too large) and records it.
    target->flush();
    return errorLine(target->errorString());
}

} // namespace

Download::Download(QObject *owner, const QUrl &url, const QString &expectedSha256, QFile *target,
                   const DownloadEnd &onEnd, const QByteArray &resumeValidator)
    : QObject(owner), expectedSha256(expectedSha256), target(target), onEnd(onEnd)
{
    QNetworkRequest request(url);
    serverValidator = resumeValidator;
    if (!resumeValidator.isEmpty() && target->size() > 0) {
        resumedAt = target->size();
        request.setRawHeader("Range", "bytes=" + QByteArray::number(resumedAt) + '-');
        // Should the body have changed since, the server sends it whole.
        request.setRawHeader("If-Range", resumeValidator);
    }
    reply = networkAccess()->get(request);
    // The manager is shared: the reply goes with this download, which ends the transfer then.
    reply->setParent(this);
    reply->setReadBufferSize(replyBufferSize);
    TransferLimits limits;
    limits.refuseRedirects = true;
    watch = new ReplyWatch(reply, limits);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        emit progress(resumedAt + received, total > 0 ? resumedAt + total : 0);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &Download::takeAnswer);
    connect(reply, &QNetworkReply::readyRead, this, &Download::drain);
    connect(reply, &QNetworkReply::readChannelFinished, this, &Download::finish);
}

void Download::stop(const QString &reason)
{
    disconnect(reply, &QNetworkReply::downloadProgress, this, nullptr);
    watch->stop(reason);
}

void Download::cancel()
{
    stop(tr("Cancelled."));
}

void Download::refuse(const QString &reason)
{
    refused = true;
    stop(reason);
}

bool Download::worthKeeping() const
{
    return !mismatched && !refused && !watch->refusedAnswer();
}

void Download::takeAnswer()
{
    if (watch->stopped())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An error page says nothing of the file, and is no part of it.
    bodyIsTheFile = status == 200 || status == 206;
    if (!bodyIsTheFile)
        return;
    const QByteArray entityTag = reply->rawHeader("ETag");
    // A weak tag may not be resumed by: its bodies need not be the same byte for byte.
    serverValidator = !entityTag.isEmpty() && !entityTag.startsWith("W/")
        ? entityTag
        : reply->rawHeader("Last-Modified");
    if (resumedAt > 0 && !startsWhereAsked(status))
        return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    announcedLength = length.isValid() ? length.toLongLong() : -1;
    if (announcedLength > 0)
        mayWrite(announcedLength);
}

// A partial answer must go on where the file ends; a whole one replaces what the file held.
bool Download::startsWhereAsked(int status)
{
    if (status != 206) {
        resumedAt = 0;
        if (!target->resize(0) || !target->seek(0)) {
            refuse(target->errorString());
            return false;
        }
        return true;
    }
    const QByteArray range = reply->rawHeader("Content-Range");
    if (!range.startsWith("bytes " + QByteArray::number(resumedAt) + '-')) {
        refuse(tr("The server sent another part of the file than the one asked for."));
        return false;
    }
    return true;
}

// Whether the disk can take this many more bytes and keep its reserve; stops the download if not.
bool Download::mayWrite(qint64 bytes)
{
    QString shortage;
    if (hasRoomFor(target->fileName(), bytes, &shortage))
        return true;
    refuse(shortage);
    return false;
}

void Download::drain()
{
    if (!bodyIsTheFile) {
        // The reply's error says what happened.
        skippedLength += reply->skip(reply->bytesAvailable());
        if (skippedLength > longestErrorPage)
            refuse(tr("The server answered HTTP %1 and would not stop sending.")
                       .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
        return;
    }
    char chunk[readChunkSize];
    while (!watch->stopped() && reply->bytesAvailable() > 0) {
        const qint64 read = reply->read(chunk, readChunkSize);
        if (read <= 0)
            return;
        if (announcedLength < 0 && writtenLength + read > nextSpaceCheck) {
            if (!mayWrite(spaceCheckInterval))
                return;
            nextSpaceCheck += spaceCheckInterval;
        }
        if (target->write(chunk, read) != read) {
            // A short file must not be passed on. Aborting finishes the reply at once, which
            // reports the file's error.
            refused = true;
            disconnect(reply, &QNetworkReply::downloadProgress, this, nullptr);
            reply->abort();
            return;
        }
        writtenLength += read;
        if (!expectedSha256.isEmpty())
            written.addData(chunk, size_t(read));
    }
}

void Download::finish()
{
    // A failed write aborts the reply; the file knows why, the reply only says it was cancelled.
    if (target->error() != QFileDevice::NoError)
        onEnd(fileErrorLine(target));
    else if (keptAllThereIs())
        checkDigest();
    else if (!watch->failureLine().isEmpty())
        onEnd(watch->failureLine());
    else if (!target->flush())
        onEnd(fileErrorLine(target));
    else
        checkDigest();
}

// Nothing lies beyond what the file holds (416): a try that broke off just after the last byte
// kept the whole body, whose digest then says so; anything else fails the check and goes.
bool Download::keptAllThereIs() const
{
    return resumedAt > 0 && !watch->stopped()
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 416;
}

void Download::checkDigest()
{
    if (expectedSha256.isEmpty()) {
        // The continuation finds the file at its start.
        target->seek(0);
        handOver();
    } else if (resumedAt == 0) {
        compareDigest(written.hexDigest());
    } else {
        // Only the rest went through the digest; the whole file is read once more, off this
        // thread.
        runOffThreadFor<QString>(
            this, [path = target->fileName()] { return sha256OfFile(path); },
            [this](const QString &digest) { compareDigest(digest); });
    }
}

void Download::compareDigest(const QString &digest)
{
    if (digest == expectedSha256.toLower()) {
        // At the end, as if the check had read it.
        target->seek(target->size());
        handOver();
        return;
    }
    mismatched = true;
    onEnd(errorLine(tr("Downloaded data has incorrect hash.")));
}

void Download::handOver()
{
    // Busy until the next step shows how far it has come.
    emit progress(0, 0);
    onEnd(QString());
}
