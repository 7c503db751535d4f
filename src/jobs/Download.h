#pragma once

#include "base/crypto/FileDigest.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class Job;
class QFile;
class QNetworkReply;

// Receives the end of a download: empty when the file is whole and its digest matched, else the
// status line that says why not.
using DownloadEnd = std::function<void(const QString &failureLine)>;

// One GET into a file that the caller created, opened and keeps: streams the body on the job's
// thread while the job reports its progress, taking the SHA-256 of exactly the bytes written as
// they go, so the file is not read again; checks it (unless no digest is expected) and hands over.
// Each download has its own access manager.
class Download : public QObject
{
    Q_OBJECT

public:
    Download(Job *job, const QUrl &url, const QString &expectedSha256, QFile *target,
             const DownloadEnd &onEnd);

private:
    void drain();
    void finish();
    void checkDigest();
    void handOver();

    Job *job;
    QString expectedSha256;
    QFile *target;
    DownloadEnd onEnd;
    QNetworkReply *reply = nullptr;
    Sha256 written;
};
