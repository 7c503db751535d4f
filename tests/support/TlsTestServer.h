#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QSslSocket;

// How the server answers one route.
struct TestResponse
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    bool sendLength = true; // without it the body ends when the connection closes
    qint64 dropAfter = -1; // close the connection after this many body bytes
    bool stall = false; // send nothing at all
    bool endlessHead = false; // after the status line, header lines until the client goes
    int chunkSize = 0; // with chunkDelayMs: send the body in pieces, each after the delay
    int chunkDelayMs = 0;
    qint64 holdAfter = -1; // stop after this many body bytes until releaseHeld()
    // Sent as the ETag; a Range request whose If-Range names it (or that has none) gets the rest of
    // the body (206), a request whose If-None-Match names it gets 304 and no body.
    QByteArray entityTag;

    static TestResponse ok(const QByteArray &body);
    static TestResponse redirect(const QByteArray &location);
};

// The certificate the server presents (tests/support/make-test-keys.sh).
enum class TestCertificate {
    Valid, // the test CA's, for 127.0.0.1 and localhost
    Expired, // the same names, ended in 2021
    OtherHost, // for other.example alone
    Untrusted, // the same names, from a CA that no client trusts
    CommonNameOnly, // common name 127.0.0.1, alternative names other.example alone
};

// An HTTPS server on 127.0.0.1 that presents the test certificate given. Routes match the path and
// query first, then the path alone; anything else gets 404.
class TlsTestServer : public QTcpServer
{
public:
    explicit TlsTestServer(TestCertificate presented = TestCertificate::Valid);

    bool start();
    QString hostAndPort() const;
    QUrl url(const QString &pathAndQuery) const;

    void route(const QString &pathOrPathAndQuery, const TestResponse &response);
    void clearRoutes() { routes.clear(); }

    // "GET /path?query" for every request received, in order.
    QStringList requests() const { return received; }
    bool waitForRequests(int count, int timeoutMs = 10000) const;
    void clearRequests()
    {
        received.clear();
        receivedHeaders.clear();
    }
    // The header name (lower case) of every request received, in order; empty where there was
    // none.
    QList<QByteArray> headerOfRequests(const QByteArray &name) const;

    // Lets every response that waits at its holdAfter mark go on.
    void releaseHeld();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void handleRequest(QSslSocket *socket, const QByteArray &head);
    void respond(QSslSocket *socket, const TestResponse &response);

    QSslCertificate certificate;
    QSslKey key;
    QHash<QString, TestResponse> routes;
    QStringList received;
    QList<QHash<QByteArray, QByteArray>> receivedHeaders;
    QList<std::function<void()>> heldReleases;
};

// One server per test process, started on first use; the application's API host points at it.
TlsTestServer &apiTestServer();
