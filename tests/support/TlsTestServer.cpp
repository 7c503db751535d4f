/*
 * Serves canned HTTPS answers to tests on the loopback address. Each accepted connection gets a
 * socket with the chosen certificate and the shared key; its bytes are buffered until a blank line
 * ends the request head, then handleRequest records the request line and headers, picks a route or
 * 404, applies the ETag and Range rules, and respond writes the head and hands the body to a
 * BodySender. A response with a hold mark leaves a release callback that releaseHeld runs later.
 * apiTestServer makes one instance per process and puts its host and port in the environment.
 */
#include "TlsTestServer.h"

#include "TestData.h"

#include <QFile>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

TestResponse TestResponse::ok(const QByteArray &body)
{
    TestResponse response;
    response.body = body;
    return response;
}

// A 302 with a Location header and an empty body, so Content-Length goes out as 0.
TestResponse TestResponse::redirect(const QByteArray &location)
{
    TestResponse response;
    response.status = 302;
    response.headers << qMakePair(QByteArrayLiteral("Location"), location);
    return response;
}

namespace {

// qFatal ends the process when a data file cannot be opened, so a missing certificate or key stops
// the run instead of yielding an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Missing test data %s", qPrintable(path));
    return file.readAll();
}

// Valid breaks out of the switch to reach the default file; the return after the switch also
// covers any value outside the listed cases.
QString certificateFile(TestCertificate certificate)
{
    switch (certificate) {
    case TestCertificate::Valid:
        break;
    case TestCertificate::Expired:
        return QStringLiteral("server-expired.pem");
    case TestCertificate::OtherHost:
        return QStringLiteral("server-other-host.pem");
    case TestCertificate::Untrusted:
        return QStringLiteral("server-untrusted.pem");
    case TestCertificate::CommonNameOnly:
        return QStringLiteral("server-common-name-only.pem");
    }
    return QStringLiteral("server.pem");
}

// Codes not listed, such as the 304 that handleRequest sets, go out with the phrase "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Sends one response body: whole, or paced in pieces (so that the client sees progress between
// them), and in either case stopping at the hold mark until released.
class BodySender : public QObject
{
public:
    // Parented to the socket, so it is deleted with it; the QPointer guard in respond depends on
    // that.
    BodySender(QSslSocket *socket, const QByteArray &body, const TestResponse &response,
               std::function<void()> finish)
        : QObject(socket), socket(socket), body(body), pieceSize(response.chunkSize),
          holdAt(response.holdAfter), finish(std::move(finish))
    {
        // Pacing needs both a piece size and a delay above zero; otherwise everything up to the
        // limit goes out in one write.
        paced = response.chunkSize > 0 && response.chunkDelayMs > 0;
        pacer.setInterval(response.chunkDelayMs);
        connect(&pacer, &QTimer::timeout, this, &BodySender::sendPiece);
    }

    void start()
    {
        // An empty body goes straight to sendPiece, which writes nothing and finishes at once; a
        // paced body sends its first piece only after one delay.
        if (paced && !body.isEmpty())
            pacer.start();
        else
            sendPiece();
    }

    void release()
    {
        holdAt = -1;
        start();
    }

private:
    void sendPiece()
    {
        // Body 1000 bytes, hold at 300, pieces of 128: writes 128, 128 and 44, then sent equals
        // the limit and the timer stops; after release the limit is 1000.
        const qint64 limit = holdAt >= 0 ? qMin<qint64>(holdAt, body.size()) : body.size();
        const qint64 size = paced ? qMin<qint64>(pieceSize, limit - sent) : limit - sent;
        if (size > 0) {
            socket->write(body.mid(int(sent), int(size)));
            sent += size;
        }
        // finish runs only once the whole body is out; stopping at the hold mark keeps the
        // connection open without finishing.
        if (sent == body.size()) {
            pacer.stop();
            finish();
        } else if (sent == limit) {
            pacer.stop();
        }
    }

    QSslSocket *socket;
    QByteArray body;
    int pieceSize;
    qint64 holdAt;
    std::function<void()> finish;
    bool paced = false;
    qint64 sent = 0;
    QTimer pacer;
};

} // namespace

// Every certificate choice uses the same private key file.
TlsTestServer::TlsTestServer(TestCertificate presented)
    : certificate(readFile(testDataPath(certificateFile(presented)))),
      key(readFile(testDataPath(QStringLiteral("server.key"))), QSsl::Rsa)
{
}

bool TlsTestServer::start()
{
    // Port 0 is implied, so the system picks a free port; hostAndPort reads it afterwards.
    return listen(QHostAddress::LocalHost);
}

QString TlsTestServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

QUrl TlsTestServer::url(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("https://") + hostAndPort() + pathAndQuery, QUrl::TolerantMode);
}

void TlsTestServer::route(const QString &pathOrPathAndQuery, const TestResponse &response)
{
    // A second route for the same key replaces the first.
    routes.insert(pathOrPathAndQuery, response);
}

bool TlsTestServer::waitForRequests(int count, int timeoutMs) const
{
    // qWaitFor spins the event loop, so connections are served while the test waits; the count
    // includes every request since the last clearRequests.
    return QTest::qWaitFor([&] { return received.size() >= count; }, timeoutMs);
}

void TlsTestServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(key);
    // The server asks the client for no certificate of its own.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // The buffer lives as long as the connection's lambda and keeps partial reads; bytes after the
    // blank line stay in it for the next readyRead.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer->left(end);
        buffer->remove(0, end + 4);
        handleRequest(socket, head);
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void TlsTestServer::handleRequest(QSslSocket *socket, const QByteArray &head)
{
    // "GET /mods?x=1 HTTP/1.1" gives method "GET" and target "/mods?x=1"; value() yields empty
    // parts when the line is short.
    const QList<QByteArray> requestLine = head.split('\n').value(0).trimmed().split(' ');
    const QString target = QString::fromUtf8(requestLine.value(1));
    received << QString::fromUtf8(requestLine.value(0)) + QLatin1Char(' ') + target;

    QHash<QByteArray, QByteArray> headers;
    // Names are lower-cased for lookup; lines with no colon, or one at the start, are skipped, and
    // a repeated name keeps the last value.
    for (const QByteArray &line : head.split('\n').mid(1)) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    receivedHeaders << headers;
    const QByteArray range = headers.value("range");
    const QByteArray ifRange = headers.value("if-range");

    // "/mods?x=1" falls back to "/mods", but a route for the exact target wins.
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    if (routes.contains(target) || routes.contains(path)) {
        TestResponse response = routes.value(routes.contains(target) ? target : path);
        // Conditional and partial answers apply only to routes that carry an entity tag.
        if (!response.entityTag.isEmpty()) {
            response.headers.append({"ETag", response.entityTag});
            if (headers.value("if-none-match") == response.entityTag) {
                response.status = 304;
                response.body.clear();
                respond(socket, response);
                return;
            }
            // Only the open-ended form is read: "bytes=400-" gives mid(6, 3), so 400; any other
            // form gives -1 and the full body.
            const qint64 from = range.startsWith("bytes=") && range.endsWith('-')
                ? range.mid(6, range.size() - 7).toLongLong()
                : -1;
            const bool sameBody = ifRange.isEmpty() || ifRange == response.entityTag;
            // Body 1000, from 400: status 206, Content-Range "bytes 400-999/1000" and the last 600
            // bytes; from 0 or past the end sends the whole body with 200.
            if (from > 0 && from < response.body.size() && sameBody) {
                response.status = 206;
                response.headers.append({"Content-Range",
                                         "bytes " + QByteArray::number(from) + '-'
                                             + QByteArray::number(response.body.size() - 1) + '/'
                                             + QByteArray::number(response.body.size())});
                response.body = response.body.mid(int(from));
            }
        }
        respond(socket, response);
    } else {
        TestResponse notFound;
        notFound.status = 404;
        notFound.body = "not found";
        respond(socket, notFound);
    }
}

namespace {

// Keeps about a megabyte on its way, topped up as the client reads.
void sendEndlessHead(QSslSocket *socket)
{
    // Built once: 64 lines of 1012 bytes, about 65 KB per write; no blank line ever follows, so
    // the head never ends.
    static const QByteArray lines =
        QByteArray("X-Filler: " + QByteArray(1000, 'f') + "\r\n").repeated(64);
    // Writes until pending plain and encrypted bytes reach 1 MiB; each encryptedBytesWritten tops
    // it up again until the client leaves.
    const auto topUp = [socket] {
        while (socket->bytesToWrite() + socket->encryptedBytesToWrite() < 1024 * 1024)
            socket->write(lines);
    };
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, topUp);
    socket->write("HTTP/1.1 200 OK\r\n");
    topUp();
}

} // namespace

void TlsTestServer::respond(QSslSocket *socket, const TestResponse &response)
{
    // Nothing is written; the socket stays open until the client gives up.
    if (response.stall)
        return;
    if (response.endlessHead) {
        sendEndlessHead(socket);
        return;
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\n";
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    // The length counts the body before dropAfter truncates it, so a dropped response promises
    // more than it sends.
    if (response.sendLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    QByteArray body = response.body;
    const bool drop = response.dropAfter >= 0;
    if (drop)
        body.truncate(int(response.dropAfter));

    // A drop aborts the connection; with no length, closing marks the body's end; otherwise the
    // data is flushed and the client closes.
    const auto finish = [socket, drop, sendLength = response.sendLength] {
        if (drop)
            socket->abort();
        else if (!sendLength)
            socket->disconnectFromHost();
        else
            socket->flush();
    };

    auto *sender = new BodySender(socket, body, response, finish);
    // If the socket, and so the sender, is gone before releaseHeld, the guard turns the call into
    // nothing.
    if (response.holdAfter >= 0)
        heldReleases << [guard = QPointer<BodySender>(sender)] {
            if (guard)
                guard->release();
        };
    sender->start();
}

// Names must be lower case, as stored; one entry per request, aligned with requests(), empty where
// absent.
QList<QByteArray> TlsTestServer::headerOfRequests(const QByteArray &name) const
{
    QList<QByteArray> values;
    for (const auto &headers : receivedHeaders)
        values << headers.value(name);
    return values;
}

void TlsTestServer::releaseHeld()
{
    // The list is emptied before the callbacks run, so each held response is released once and
    // later holds wait for the next call.
    const QList<std::function<void()>> releases = std::exchange(heldReleases, {});
    for (const auto &release : releases)
        release();
}

TlsTestServer &apiTestServer()
{
    // Built on first call and never deleted; listen failure is fatal, and the variable is set
    // after listening so it carries the real port.
    static TlsTestServer *server = [] {
        auto *instance = new TlsTestServer;
        if (!instance->start())
            qFatal("The TLS test server could not listen");
        qputenv("KAVRA_VODAVI_API_HOST", instance->hostAndPort().toUtf8());
        return instance;
    }();
    return *server;
}
