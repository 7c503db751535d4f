#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkReply;

// What one transfer may take before it fails.
struct TransferLimits
{
    qint64 maximumBody = -1; // bytes; none when negative
    bool refuseRedirects = false; // a 3xx answer fails instead of being taken as the body
};

// Ends a reply that Qt would let run on or let through: nothing arrived for a while (a server that
// stopped answering, a connection that never opens), a head that does not end soon or is over its
// bound, a body over its bound, a redirect the request does not follow, a certificate that names
// our host only in its common name. Keeps the reason, so that the status line says what happened
// rather than Qt's "Operation canceled".
class ReplyWatch : public QObject
{
public:
    ReplyWatch(QNetworkReply *reply, const TransferLimits &limits);

    // Ends the reply for a reason of the caller's: a full disk, a Cancel.
    void stop(const QString &reason);
    bool stopped() const { return !reason.isEmpty(); }
    // Stopped for what the server sent: a body over its bound, a redirect, a certificate.
    bool refusedAnswer() const { return refused; }
    // "ERROR: " and why the reply failed; empty when it did not.
    QString failureLine() const;

    // How long a transfer may go without a byte: KAVRA_VODAVI_STALL_SECONDS, else 30.
    static int stallMilliseconds();
    // How long the head of an answer may take, from the request and again from the handshake or
    // a redirect: at most 10 seconds, at most the stall's time. Qt reads a head whole into memory
    // of its own and tells nothing until it ended: time is the only bound there is.
    static int headMilliseconds();
    // Bytes of an answer's header names and values.
    static constexpr qint64 maximumHead = 64 * 1024;

private:
    void awaitHead();
    void stopForTime(const QTimer &timer);
    void checkAnswer();
    bool headBeyondBound() const;
    void checkPeerName();
    // The announced or received size of the body, against the bound.
    void refuseBeyondBound(qint64 bodySize);
    void refuse(const QString &why);

    QNetworkReply *reply;
    TransferLimits limits;
    QTimer stallTimer;
    QTimer headTimer;
    bool headArrived = false;
    bool connectionUp = false;
    QString reason;
    QString certificateProblems;
    bool refused = false;
};
