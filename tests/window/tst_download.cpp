/*
 * Drives the main window's download through a local TLS test server whose responses can be
 * chunked, delayed, held, dropped or given odd headers, and also checks the file digest helper on
 * its own. Each test starts from a fresh game directory, modal responder and ready window, with
 * the server's routes cleared. start() puts the window into the busy state that a mod request
 * would, then hands it a new temporary file and a continuation that records what it received. A
 * successful download must call that continuation exactly once with the whole body. A failed one
 * must show one critical box while the window is still busy, leave the reason as the status line,
 * delete the file and never call the continuation.
 */
#include "ModalResponder.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "base/crypto/FileDigest.h"
#include "window/KavraVodavi.h"

#include <QCryptographicHash>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>

// Registers both types with Qt's meta-type system so that they can serve as columns of QTest data
// tables.
Q_DECLARE_METATYPE(TestResponse)
Q_DECLARE_METATYPE(TestCertificate)

namespace {

const QString downloadingDataFailed = QStringLiteral(
    "An error occurred downloading data. See the status bar for more information and try "
    "again later.");
// The full status line expected when the body's digest differs from the one asked for.
const QString incorrectHash = QStringLiteral("ERROR: Downloaded data has incorrect hash.");

// Bytes that differ from position to position, so that a lost or doubled piece shows.
QByteArray patterned(int size, int seed = 0)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + i / 251 + seed) & 0xff);
    return data;
}

QString sha256Hex(const QByteArray &data)
{
    // QByteArray::toHex writes lower-case digits, the form that the window's digest helper is
    // compared against.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// What Qt itself reports for this address: the text that a failed download has to show.
QString replyErrorText(const QUrl &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    // Waits up to 30 seconds; on timeout the null string returned makes the caller's isEmpty check
    // fail, instead of comparing against nothing.
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 30000))
        return QString();
    return reply->errorString();
}

// While it lives, files of this process cannot grow beyond the limit: a write past it fails with
// EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limits are saved first so that the destructor can put both back.
        getrlimit(RLIMIT_FSIZE, &previous);
        // Ignoring SIGXFSZ is what turns an oversized write into an EFBIG failure; the signal's
        // default action would end the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit is kept, so the soft limit can later
        // be raised back without privileges.
        const rlimit limited {bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // Restores the limit before the handler, so no write in between can meet the low limit
        // while the signal is no longer ignored.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the saved limits a second time.
    Q_DISABLE_COPY(FileSizeLimit)

private:
    rlimit previous {};
    void (*previousHandler)(int) = nullptr;
};

// What the continuation was handed.
struct Received
{
    // A successful download must leave 1 and a failed one 0; a higher count would mean a second
    // completion.
    int calls = 0;
    QByteArray contents;
    // Stays -1 until the continuation runs; after that it holds the file position the continuation
    // found, before it rewinds to read.
    qint64 positionAtEntry = -1;
    // The bar's maximum when the continuation ran; 0 means the window still showed its busy
    // indicator.
    int progressMaximumAtEntry = -1;
};

// Every value the bar is given, with its maximum at that moment.
class ProgressRecorder : public QObject
{
public:
    explicit ProgressRecorder(QProgressBar *bar)
    {
        // The recorder is the connection's context, so recording stops when the recorder, a local
        // of the test, goes out of scope.
        connect(bar, &QProgressBar::valueChanged, this,
                [this, bar](int value) { shown << qMakePair(bar->maximum(), value); });
    }
    // Pairs of (maximum, value) in the order valueChanged fired; setting a value the bar already
    // had adds nothing.
    QList<QPair<int, int>> shown;
};

} // namespace

class DownloadTest : public QObject
{
    Q_OBJECT

private:
    // A server shared between tests; init clears its routes so that one test's paths do not answer
    // for the next.
    TlsTestServer &server = apiTestServer();
    std::unique_ptr<TestGameDirectory> game;
    std::unique_ptr<ModalResponder> responder;
    std::unique_ptr<KavraVodavi> window;
    // Set by the box handler from expectBox and reset in init; verifyFailureReported requires it
    // to be true.
    bool busyUnderBox = false;

    // A download into a new temporary file with the window busy, as a request starts one. The
    // continuation notes what it was handed and, as the file's owner, deletes it.
    QPointer<QTemporaryFile> start(const QString &path, const QString &expectedSha256,
                                   const std::shared_ptr<Received> &received)
    {
        // Builds the address on the shared server and passes it to the URL overload.
        return start(server.url(path), expectedSha256, received);
    }

    QPointer<QTemporaryFile> start(const QUrl &url, const QString &expectedSha256,
                                   const std::shared_ptr<Received> &received)
    {
        auto *target = new QTemporaryFile;
        // Without a file the test cannot run at all, so the whole run stops.
        if (!target->open())
            qFatal("No temporary file");
        // As the mod download request leaves the window.
        progressBarOf(*window)->setMaximum(0);
        // Together with the zero maximum, these are the three busy marks that waitForIdle and
        // expectBox read.
        tabsOf(*window)->setEnabled(false);
        installButtonOf(*window)->setEnabled(false);
        KavraVodavi *mainWindow = window.get();
        // On success the continuation deletes the file. After a failure, verifyDiscarded expects
        // the file gone with no call back, so the window itself must have deleted it.
        window->download(url, expectedSha256, target, [=] {
            ++received->calls;
            received->positionAtEntry = target->pos();
            received->progressMaximumAtEntry = progressBarOf(*mainWindow)->maximum();
            // The position is noted before this seek, so expectedDigest can tell whether hashing
            // left the file at its end.
            target->seek(0);
            received->contents = target->readAll();
            target->close();
            delete target;
        });
        // Returned as a QPointer so that a test can tell afterwards whether the file object was
        // deleted.
        return target;
    }

    bool waitForIdle()
    {
        return QTest::qWaitFor(
            [this] {
                // Idle means a bar maximum of 1 with the tabs and install button enabled again;
                // the wait gives up after 60 seconds.
                return progressBarOf(*window)->maximum() == 1 && tabsOf(*window)->isEnabled()
                    && installButtonOf(*window)->isEnabled();
            },
            60000);
    }

    // Ok on the next box, after a while if asked, noting whether the window was still busy
    // underneath.
    void expectBox(int answerAfterMs = 0)
    {
        KavraVodavi *mainWindow = window.get();
        responder->expect([this, mainWindow, answerAfterMs](QWidget *box) {
            // Checked when the box appears: all three busy marks must still hold, so the window
            // may return to idle only after the box is dismissed.
            busyUnderBox = !tabsOf(*mainWindow)->isEnabled()
                && !installButtonOf(*mainWindow)->isEnabled()
                && progressBarOf(*mainWindow)->maximum() != 1;
            // The box is the timer's context, so the delayed Ok is dropped if the box goes away
            // first; with a delay of 0 it is pressed on the next pass of the event loop.
            QTimer::singleShot(answerAfterMs, box, [box] { ModalResponder::pressOk()(box); });
        });
    }

    // The status line, or its start where it names sizes of this machine.
    void verifyFailureReported(const QString &statusLine)
    {
        // Exactly one box must have shown, so each failure is reported only once.
        QCOMPARE(responder->seen().size(), 1);
        const SeenModal &box = responder->seen().first();
        QCOMPARE(box.icon, int(QMessageBox::Critical));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, downloadingDataFailed);
        QVERIFY2(box.statusLine.startsWith(statusLine), qPrintable(box.statusLine));
        QVERIFY2(busyUnderBox, "the window was idle before the box was dismissed");
        // The line recorded with the box must still be on the status bar once the window is idle,
        // so nothing may have overwritten it.
        QCOMPARE(window->statusBar()->currentMessage(), box.statusLine);
    }

    void verifyDiscarded(const QPointer<QTemporaryFile> &file, const QString &fileName,
                         const Received &received)
    {
        // The file name is passed in because the file object is already gone; the file must be
        // absent from disk too, not just the object deleted.
        QCOMPARE(received.calls, 0);
        QVERIFY(file.isNull());
        QVERIFY(!QFile::exists(fileName));
    }

private slots:
    void initTestCase()
    {
        // A stalled transfer fails after a second instead of the player's half minute.
        qputenv("KAVRA_VODAVI_STALL_SECONDS", "1");
    }

    void init()
    {
        game = std::make_unique<TestGameDirectory>();
        responder = std::make_unique<ModalResponder>();
        window = startReadyTestWindow(*responder, *game);
        // Drops the boxes the window's start produced, so that seen() holds only the test's own.
        responder->clear();
        server.clearRoutes();
        busyUnderBox = false;
    }

    void cleanup() { closeTestWindow(window, responder, game); }

    void digestOfDevice_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("startAt");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("abc") << QByteArray("abc") << 0;
        // Hashing starts at byte 300, so this row expects the digest of the last 700 bytes only.
        QTest::newRow("from the current position") << patterned(1000) << 300;
        // 200 KiB plus 7 bytes: the odd total is no multiple of any power-of-two read size.
        QTest::newRow("several reads") << patterned(200 * 1024 + 7) << 0;
    }

    void digestOfDevice()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, startAt);
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(file.write(content), qint64(content.size()));
        QVERIFY(file.seek(startAt));

        // The device overload hashes from the current position to the end and must leave the file
        // at its end.
        QCOMPARE(sha256OfFile(file), sha256Hex(content.mid(startAt)));
        QVERIFY(file.atEnd());
        // The path overload reads from disk, so QFile's buffered writes must be flushed first; it
        // also covers the whole content, not just from the seek position.
        QVERIFY(file.flush());
        QCOMPARE(sha256OfFile(file.fileName()), sha256Hex(content));
    }

    void digestIsLowerCaseHex()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("abc");
        QVERIFY(file.seek(0));
        // The expected digest is fixed and lower-case, so upper-case output would fail.
        QCOMPARE(
            sha256OfFile(file),
            QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    }

    void digestOfUnreadableFileIsNull()
    {
        QTemporaryDir directory;
        QFile writeOnly(directory.filePath(QStringLiteral("written")));
        QVERIFY(writeOnly.open(QIODevice::WriteOnly));
        writeOnly.write("data");
        // A device opened write-only cannot be read; both it and a missing path must give a null
        // string, not the digest of nothing.
        QVERIFY(sha256OfFile(writeOnly).isNull());
        QVERIFY(sha256OfFile(directory.filePath(QStringLiteral("missing"))).isNull());
    }

    void progressOfKnownLength()
    {
        TestResponse response = TestResponse::ok("abc");
        // One byte per chunk, 150 ms apart, with the rest held after the first byte, so the bar
        // can be caught part way through.
        response.chunkSize = 1;
        response.chunkDelayMs = 150;
        response.holdAfter = 1;
        server.route(QStringLiteral("/three"), response);
        QProgressBar *bar = progressBarOf(*window);
        ProgressRecorder recorder(bar);

        auto received = std::make_shared<Received>();
        start(QStringLiteral("/three"), QString(), received);
        // The bar runs on a scale of 1024: after 1 of 3 bytes it shows 1 * 1024 / 3 = 341, rounded
        // down.
        QVERIFY(QTest::qWaitFor([bar] { return bar->maximum() == 1024 && bar->value() == 341; },
                                30000));
        server.releaseHeld();
        QVERIFY(waitForIdle());

        QCOMPARE(received->calls, 1);
        QCOMPARE(received->contents, QByteArray("abc"));
        // Progress is finished and the bar is back at its busy maximum of 0 when the continuation
        // runs.
        QCOMPARE(received->progressMaximumAtEntry, 0);
        // No earlier value, such as 0, was shown before the first byte's share.
        QCOMPARE(recorder.shown.first(), qMakePair(1024, 341));
        QCOMPARE(recorder.shown.last(), qMakePair(1024, 1024));
    }

    void progressOfUnknownLength()
    {
        TestResponse response = TestResponse::ok("abc");
        response.sendLength = false;
        response.chunkSize = 1;
        response.chunkDelayMs = 150;
        response.holdAfter = 1;
        server.route(QStringLiteral("/unsized"), response);
        QProgressBar *bar = progressBarOf(*window);
        ProgressRecorder recorder(bar);

        auto received = std::make_shared<Received>();
        start(QStringLiteral("/unsized"), QString(), received);
        // An empty bar, so that the first report of an unknown total shows.
        bar->setMaximum(1);
        // An unknown total must turn the bar into a busy indicator with maximum 0, without setting
        // any value.
        QVERIFY(QTest::qWaitFor([bar] { return bar->maximum() == 0; }, 30000));
        QVERIFY(recorder.shown.isEmpty());
        server.releaseHeld();
        QVERIFY(waitForIdle());

        QCOMPARE(received->calls, 1);
        QCOMPARE(received->contents, QByteArray("abc"));
        // The total becomes known when the connection closes: received equals total.
        QCOMPARE(recorder.shown, (QList<QPair<int, int>> {qMakePair(1024, 1024)}));
    }

    void emptyBodyCompletesOnce()
    {
        server.route(QStringLiteral("/empty"), TestResponse::ok(QByteArray()));
        auto received = std::make_shared<Received>();
        start(QStringLiteral("/empty"), QString(), received);
        QVERIFY(waitForIdle());
        // Gives a second, late call of the continuation time to show itself.
        QTest::qWait(200);

        QCOMPARE(received->calls, 1);
        QVERIFY(received->contents.isEmpty());
        QVERIFY(responder->seen().isEmpty());
    }

    void replyErrorsAreReported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("HTTP 404") << QStringLiteral("/missing");
        QTest::newRow("dropped connection") << QStringLiteral("/dropped");
    }

    void replyErrorsAreReported()
    {
        QFETCH(QString, path);
        // The /dropped route is set in every row; the 404 row asks for /missing, which has no
        // route at all.
        TestResponse dropped = TestResponse::ok(patterned(256 * 1024));
        // A 256 KiB body whose connection is cut after 64 KiB.
        dropped.dropAfter = 64 * 1024;
        server.route(QStringLiteral("/dropped"), dropped);
        // Asks Qt for the error text of this very address; the window's status line must carry it
        // after "ERROR: ".
        const QString replyError = replyErrorText(server.url(path));
        QVERIFY(!replyError.isEmpty());

        expectBox();
        auto received = std::make_shared<Received>();
        const QPointer<QTemporaryFile> file = start(path, QString(), received);
        const QString fileName = file->fileName();
        QVERIFY(waitForIdle());

        verifyFailureReported(QStringLiteral("ERROR: ") + replyError);
        verifyDiscarded(file, fileName, *received);
    }

    // What Qt would let run on for ever, fill the disk with, or take as the body.
    void misbehavingServersFailTheDownload_data()
    {
        QTest::addColumn<TestResponse>("response");
        QTest::addColumn<QString>("statusLine");
        // 64 KiB held after its first 4 KiB; with the 1-second stall setting, the transfer must
        // fail quickly.
        TestResponse stalled = TestResponse::ok(patterned(64 * 1024));
        stalled.holdAfter = 4096;
        TestResponse beyondTheDisk = TestResponse::ok(patterned(1024));
        beyondTheDisk.sendLength = false;
        // No real length is sent; the header alone announces 5,000,000,000,000,000 bytes. Because
        // holdAfter 0 sends no body, only the announced size can fail the download.
        beyondTheDisk.headers.append(
            qMakePair(QByteArray("Content-Length"), QByteArray("5000000000000000")));
        beyondTheDisk.holdAfter = 0;
        // A 404 body of 4 MiB with no length, held after 2 MiB, so the window must end the
        // transfer itself while the server still holds the rest.
        TestResponse endlessErrorPage = TestResponse::ok(patterned(4 * 1024 * 1024));
        endlessErrorPage.status = 404;
        endlessErrorPage.sendLength = false;
        endlessErrorPage.holdAfter = 2 * 1024 * 1024;
        QTest::newRow("an error page without end")
            << endlessErrorPage
            << QStringLiteral("ERROR: The server answered HTTP 404 and would not stop sending.");
        QTest::newRow("stalls after 4 KB")
            << stalled
            << QStringLiteral(
                   "ERROR: The server stopped answering: nothing arrived for 1 seconds.");
        QTest::newRow("more than the disk holds")
            << beyondTheDisk
            << QStringLiteral("ERROR: Not enough free disk space for the download: ");
    }

    void misbehavingServersFailTheDownload()
    {
        QFETCH(TestResponse, response);
        QFETCH(QString, statusLine);
        server.route(QStringLiteral("/misbehaving"), response);

        expectBox();
        auto received = std::make_shared<Received>();
        const QPointer<QTemporaryFile> file =
            start(QStringLiteral("/misbehaving"), QString(), received);
        const QString fileName = file->fileName();
        QVERIFY(waitForIdle());
        // Held responses are released only after the window is idle, so the window alone must have
        // ended each transfer.
        server.releaseHeld();

        verifyFailureReported(statusLine);
        verifyDiscarded(file, fileName, *received);
    }

    // What was wrong with a certificate is named in Qt's words; one that names our host only in
    // its common name, which Qt itself accepts, is refused too.
    void refusedCertificatesAreNamed_data()
    {
        QTest::addColumn<TestCertificate>("presented");
        QTest::addColumn<QString>("statusLine");
        const QString refused = QStringLiteral("ERROR: The server's certificate was refused: ");
        const QString otherHost = QStringLiteral(
            "The host name did not match any of the valid hosts for this certificate");
        QTest::newRow("expired") << TestCertificate::Expired
                                 << refused + QStringLiteral("The certificate has expired");
        QTest::newRow("another host") << TestCertificate::OtherHost << refused + otherHost;
        QTest::newRow("untrusted issuer") << TestCertificate::Untrusted
                                          << refused
                + QStringLiteral("The issuer certificate of a locally looked up certificate "
                                 "could not be found; No certificates could be verified");
        QTest::newRow("our host only as common name")
            << TestCertificate::CommonNameOnly << QStringLiteral("ERROR: ") + otherHost;
    }

    void refusedCertificatesAreNamed()
    {
        QFETCH(TestCertificate, presented);
        QFETCH(QString, statusLine);
        // A separate server presenting the row's certificate; the shared server keeps its own.
        TlsTestServer presenting(presented);
        QVERIFY(presenting.start());
        presenting.route(QStringLiteral("/file"), TestResponse::ok(patterned(1024)));

        expectBox();
        auto received = std::make_shared<Received>();
        const QPointer<QTemporaryFile> file =
            start(presenting.url(QStringLiteral("/file")), QString(), received);
        const QString fileName = file->fileName();
        QVERIFY(waitForIdle());

        verifyFailureReported(statusLine);
        QCOMPARE(window->statusBar()->currentMessage(), statusLine);
        verifyDiscarded(file, fileName, *received);
    }

    // A port that takes the connection and never says a word: not even the TLS handshake ends.
    void connectionThatNeverOpensFails()
    {
        // Listens but never reads or writes, so the TLS handshake never completes.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        expectBox();
        auto received = std::make_shared<Received>();
        const QUrl url(QStringLiteral("https://127.0.0.1:%1/never").arg(silent.serverPort()));
        const QPointer<QTemporaryFile> file = start(url, QString(), received);
        const QString fileName = file->fileName();
        QVERIFY(waitForIdle());

        // The same stall message as for a stopped transfer: the 1-second limit also covers the
        // wait before any data arrives.
        verifyFailureReported(
            QStringLiteral("ERROR: The server stopped answering: nothing arrived for 1 seconds."));
        verifyDiscarded(file, fileName, *received);
    }

    // Esc is the Cancel button: the transfer stops at once, the file goes, and no box asks for
    // anything.
    void cancelStopsTheDownload()
    {
        TestResponse held = TestResponse::ok(patterned(64 * 1024));
        // All but the first 4 KiB are held, so the transfer is still running when Esc is pressed.
        held.holdAfter = 4096;
        server.route(QStringLiteral("/held"), held);
        server.clearRequests();
        auto received = std::make_shared<Received>();
        const QPointer<QTemporaryFile> file = start(QStringLiteral("/held"), QString(), received);
        const QString fileName = file->fileName();
        // Waits until the request has reached the server, so the cancel hits a live transfer.
        QVERIFY(server.waitForRequests(1));
        auto *cancel = window->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        QVERIFY(cancel && cancel->isVisible() && cancel->isEnabled());

        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(waitForIdle());
        // Released only after idle, so the cancel alone ended the transfer.
        server.releaseHeld();

        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Cancelled the download."));
        QVERIFY(responder->seen().isEmpty());
        QVERIFY(!cancel->isVisible());
        verifyDiscarded(file, fileName, *received);
    }

    void redirectIsNotFollowed()
    {
        const QByteArray elsewhere = patterned(4096);
        server.route(QStringLiteral("/moved"), TestResponse::redirect("/elsewhere"));
        server.route(QStringLiteral("/elsewhere"), TestResponse::ok(elsewhere));
        server.clearRequests();

        expectBox();
        auto received = std::make_shared<Received>();
        const QPointer<QTemporaryFile> file =
            start(QStringLiteral("/moved"), sha256Hex(elsewhere), received);
        const QString fileName = file->fileName();
        QVERIFY(waitForIdle());

        // The server's request log shows that only the first address was asked for.
        QVERIFY(server.requests().contains(QStringLiteral("GET /moved")));
        QVERIFY(!server.requests().contains(QStringLiteral("GET /elsewhere")));
        verifyFailureReported(QStringLiteral("ERROR: The server answered with a redirect (HTTP "
                                             "302), which downloads do not follow."));
        verifyDiscarded(file, fileName, *received);
    }

    void expectedDigest_data()
    {
        const QString digest = sha256Hex(patterned(100 * 1024 + 3));
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lower case") << digest << true;
        // Upper-case digests are accepted too, so the comparison ignores case.
        QTest::newRow("upper case") << digest.toUpper() << true;
        // An empty digest means the body is not checked.
        QTest::newRow("none") << QString() << true;
        // Surrounding whitespace is not trimmed before the comparison.
        QTest::newRow("trailing space") << digest + QLatin1Char(' ') << false;
        QTest::newRow("trailing newline") << digest + QLatin1Char('\n') << false;
        QTest::newRow("another body's") << sha256Hex("another body") << false;
    }

    void expectedDigest()
    {
        QFETCH(QString, expected);
        QFETCH(bool, accepted);
        const QByteArray body = patterned(100 * 1024 + 3);
        server.route(QStringLiteral("/body"), TestResponse::ok(body));
        const QString downloading = QStringLiteral("Downloading \"Body\"...");
        // Set before the download so that the accepted rows can show the line is left untouched.
        window->statusBar()->showMessage(downloading);

        // Only rejected rows expect a box; for accepted rows, any box would fail the isEmpty check
        // below.
        if (!accepted)
            expectBox();
        auto received = std::make_shared<Received>();
        const QPointer<QTemporaryFile> file = start(QStringLiteral("/body"), expected, received);
        const QString fileName = file->fileName();
        QVERIFY(waitForIdle());

        if (!accepted) {
            verifyFailureReported(incorrectHash);
            verifyDiscarded(file, fileName, *received);
            return;
        }
        QCOMPARE(received->calls, 1);
        QCOMPARE(received->contents, body);
        // Hashing reads the file to its end; without a digest it is left at its start.
        QCOMPARE(received->positionAtEntry, expected.isEmpty() ? 0 : qint64(body.size()));
        QCOMPARE(received->progressMaximumAtEntry, 0);
        QVERIFY(responder->seen().isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(), downloading);
    }

    void overlappingDownloadsKeepApart()
    {
        const QByteArray first = patterned(300 * 1024, 1);
        const QByteArray second = patterned(200 * 1024, 2);
        // Two bodies differing in size and seed, each sent in 16 KiB chunks 10 ms apart and held
        // after the first chunk.
        for (const auto &[path, body] : {qMakePair(QStringLiteral("/first"), first),
                                         qMakePair(QStringLiteral("/second"), second)}) {
            TestResponse response = TestResponse::ok(body);
            response.chunkSize = 16 * 1024;
            response.chunkDelayMs = 10;
            response.holdAfter = 16 * 1024;
            server.route(path, response);
        }
        server.clearRequests();

        auto receivedFirst = std::make_shared<Received>();
        auto receivedSecond = std::make_shared<Received>();
        start(QStringLiteral("/first"), sha256Hex(first), receivedFirst);
        start(QStringLiteral("/second"), sha256Hex(second), receivedSecond);
        // Both are under way before either may finish.
        QVERIFY(QTest::qWaitFor([this] {
            return server.requests().contains(QStringLiteral("GET /first"))
                && server.requests().contains(QStringLiteral("GET /second"));
        }));
        server.releaseHeld();
        QVERIFY(QTest::qWaitFor(
            [&] { return receivedFirst->calls > 0 && receivedSecond->calls > 0; }, 60000));
        QVERIFY(waitForIdle());
        QTest::qWait(200);

        QCOMPARE(receivedFirst->calls, 1);
        QCOMPARE(receivedSecond->calls, 1);
        // Each continuation must hold its own body, with no bytes of the other download.
        QVERIFY(receivedFirst->contents == first);
        QVERIFY(receivedSecond->contents == second);
        QVERIFY(responder->seen().isEmpty());
    }

    void failedWriteFailsTheDownload_data()
    {
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<int>("holdAfter");
        // The server holds the rest of the body: only an aborted transfer ends.
        QTest::newRow("write during the transfer") << 1024 * 1024 << 100000 << 512 * 1024;
        // Below the file's write buffer: only the final flush reaches the disk.
        QTest::newRow("final flush") << 10000 << 9999 << -1;
    }

    void failedWriteFailsTheDownload()
    {
        QFETCH(int, bodySize);
        QFETCH(int, fileSizeLimit);
        QFETCH(int, holdAfter);
        TestResponse response = TestResponse::ok(patterned(bodySize));
        response.holdAfter = holdAfter;
        server.route(QStringLiteral("/large"), response);

        // Long enough open that a late progress report of the aborted reply would come through.
        expectBox(150);
        auto received = std::make_shared<Received>();
        QPointer<QTemporaryFile> file;
        QString fileName;
        {
            // The limit covers the whole process and lasts only for this block: it is in force
            // while the temporary file is created and written, and is lifted before the held body
            // is released.
            const FileSizeLimit limit {rlim_t(fileSizeLimit)};
            file = start(QStringLiteral("/large"), QString(), received);
            fileName = file->fileName();
            QVERIFY(waitForIdle());
        }
        server.releaseHeld();

        // EFBIG's message as strerror gives it, converted from the local 8-bit encoding.
        verifyFailureReported(QStringLiteral("ERROR: ") + QString::fromLocal8Bit(strerror(EFBIG)));
        verifyDiscarded(file, fileName, *received);
    }
};

VODAVI_TEST_MAIN(DownloadTest)
#include "tst_download.moc"
