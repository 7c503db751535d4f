#pragma once

#include "base/crypto/FileDigest.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QFile;
class QNetworkReply;
class ReplyWatch;

// Receives the end of a download: empty when the file is whole and its digest matched, else the
// status line that says why not.
using DownloadEnd = std::function<void(const QString &failureLine)>;

// One GET into a file that the caller created, opened and keeps: streams the body on the owner's
// thread, telling its progress, taking the SHA-256 of exactly the bytes written as they go, so the
// file is not read again; checks it (unless no digest is expected) and hands over. Follows no
// redirect, and fails rather than fill the disk or wait for ever. Given the validator of what the
// file already holds, asks only for the rest (Range, If-Range) and checks the digest of the whole
// file, off the owner's thread; a whole body in answer starts the file over. Goes with its owner.
class Download : public QObject
{
    Q_OBJECT

public:
    Download(QObject *owner, const QUrl &url, const QString &expectedSha256, QFile *target,
             const DownloadEnd &onEnd, const QByteArray &resumeValidator = QByteArray());

    // Ends the transfer now; its end then reports this reason.
    void stop(const QString &reason);
    // A player's Cancel: stop() with the words for it.
    void cancel();
    // What identifies the body the file holds (a strong ETag, else Last-Modified), as the last
    // answer with a body said, or as given: what a later try resumes by. Empty when nothing does.
    QByteArray validator() const { return serverValidator; }
    // Whether what the file holds is worth resuming by validator(): the transfer broke off, or
    // was cancelled. Not when the body came whole but was not the one expected, nor when it was
    // stopped at a bound (the disk's reserve, an answer refused): a server could otherwise hold
    // the player's disk.
    bool worthKeeping() const;

signals:
    // Of the whole file, a resumed part included; total 0 while unknown, and once the body is in.
    void progress(qint64 done, qint64 total);

private:
    void takeAnswer();
    // Stops for what the server sent.
    void refuse(const QString &reason);
    bool startsWhereAsked(int status);
    void drain();
    bool mayWrite(qint64 bytes);
    void finish();
    bool keptAllThereIs() const;
    void checkDigest();
    void compareDigest(const QString &digest);
    void handOver();

    QString expectedSha256;
    QFile *target;
    DownloadEnd onEnd;
    QNetworkReply *reply = nullptr;
    ReplyWatch *watch = nullptr;
    Sha256 written;
    qint64 resumedAt = 0; // bytes the file held before this transfer
    QByteArray serverValidator;
    bool mismatched = false;
    bool refused = false;
    bool bodyIsTheFile = false;
    qint64 announcedLength = -1;
    qint64 writtenLength = 0;
    qint64 skippedLength = 0; // of an error page
    qint64 nextSpaceCheck = 0;
};
