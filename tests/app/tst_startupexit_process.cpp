/*
 * A data-driven test of how the program ends at start, one row per situation. For each row, the
 * TLS test server serves a version document, and for some rows an installer script. The binary
 * built with the test keys then runs under a shared Xvfb display. Each row compares, in order, the
 * titles of the boxes that appeared, the exit code, and the requests made. It also checks whether
 * the installer script left its record file. initTestCase prepares the game directory once for all
 * rows.
 */
#include "AnsweredRun.h"
#include "Ed25519TestKey.h"
#include "TestData.h"
#include "TestJson.h"
#include "TestMain.h"
#include "TlsTestServer.h"
#include "XvfbSession.h"
#include "gamedir/GameDirectorySettings.h"
#include "jobs/CacheDirectory.h"

#include <QSettings>
#include <QTemporaryDir>

// The paths that end the program, on the real binary (built with the test keys) in its own
// process: only there can a clean exit be told from a test that stopped half way. Boxes are
// answered with Return, as a player would; their titles are recorded in order.
namespace {

QByteArray signWithTestKey(const QByteArray &message)
{
    // Signs with the private key kept in the test data, then base64-encodes the signature as the
    // document carries it.
    return Ed25519TestKey(testDataPath(QStringLiteral("update.key"))).sign(message).toBase64();
}

// The installer record that a Linux build reads.
QByteArray outdatedDocument(const QByteArray &url, const QByteArray &signature)
{
    // The url and the signature are spliced in as raw bytes between the JSON pieces. The document
    // lists version 1.2.0, which differs from the running version.
    return json("{'kavra-vodavi':{'version':'1.2.0','linux-installer':{'url':'") + url
        + json("','signature':'") + signature + json("'}},'mod-loader':{'archive':'ab'}}");
}

} // namespace

class StartupExitProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(x.start(), qPrintable(x.error()));
        rememberGameDirectory(game.path());
        QFile(game.filePath(QStringLiteral("Velmora.exe"))).open(QIODevice::WriteOnly);
        // Writes the remembered game directory to disk before any child process reads the
        // settings.
        QSettings().sync();
    }

    void endings_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("installerRuns");
        // Each row lists the expected titles in the order they appear. Rows differ in whether
        // "Outdated" and "Error" appear.
        const QString prompt = QStringLiteral("Kavra Installation Directory");
        const QString outdated = QStringLiteral("Outdated");
        const QString error = QStringLiteral("Error");
        // A newer version with no installer record shows only Outdated, and nothing is downloaded
        // or run.
        QTest::newRow("outdated without installer")
            << "no url" << QStringList {prompt, outdated} << false;
        // Renaming the key leaves only the Windows installer record, which a Linux build ignores.
        // The outcome is the same as a missing url.
        QTest::newRow("outdated with a Windows installer alone")
            << "windows only" << QStringList {prompt, outdated} << false;
        QTest::newRow("valid installer") << "valid" << QStringList {prompt, outdated} << true;
        QTest::newRow("signature for other bytes")
            << "bad signature" << QStringList {prompt, outdated, error} << false;
        QTest::newRow("installer that cannot start")
            << "unstartable" << QStringList {prompt, outdated, error} << false;
        QTest::newRow("cache directory blocked")
            << "blocked cache" << QStringList {prompt, outdated, error} << false;
        // Only https from the API's own host: nothing else is even asked for.
        QTest::newRow("installer over http")
            << "http" << QStringList {prompt, outdated, error} << false;
        QTest::newRow("installer on another host")
            << "other host" << QStringList {prompt, outdated, error} << false;
        QTest::newRow("installer from a local file")
            << "local file" << QStringList {prompt, outdated, error} << false;
        // The version is the same as the running one, so no Outdated box appears. The missing
        // archive digest alone leads to Error.
        QTest::newRow("no archive digest") << "no archive" << QStringList {prompt, error} << false;
        QTest::newRow("body not JSON") << "not json" << QStringList {prompt, error} << false;
    }

    void endings()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, boxes);
        QFETCH(bool, installerRuns);

        TlsTestServer &server = apiTestServer();
        server.clearRoutes();
        server.clearRequests();
        QTemporaryDir scratch;
        const QString record = scratch.filePath(QStringLiteral("installer-ran"));
        // The script writes its argument count to the record file. Finding the file shows it ran,
        // and "0" shows it received no arguments.
        const QByteArray script = "#!/bin/sh\necho \"$#\" > '" + QFile::encodeName(record) + "'\n";
        // These bytes are signed correctly but are not a program the system can run. In this row,
        // only starting the installer fails.
        const QByteArray installer = situation == QLatin1String("unstartable")
            ? QByteArray("\x7f"
                         "ELF not really a program",
                         24)
            : script;
        // The signature covers the script followed by "#", while the server sends the script
        // alone, so checking the signature fails.
        const QByteArray signature = situation == QLatin1String("bad signature")
            ? signWithTestKey(script + "#")
            : signWithTestKey(installer);
        server.route(QStringLiteral("/files/installer.exe"), TestResponse::ok(installer));
        QUrl url = server.url(QStringLiteral("/files/installer.exe"));
        // Each of the next three changes alters only the url. The signature still matches the
        // served bytes, so the url alone is refused.
        if (situation == QLatin1String("http"))
            url.setScheme(QStringLiteral("http"));
        if (situation == QLatin1String("other host"))
            url.setHost(QStringLiteral("localhost"));
        if (situation == QLatin1String("local file"))
            url = QUrl(QStringLiteral("file:///dev/zero"));

        QByteArray document = outdatedDocument(url.toEncoded(), signature);
        if (situation == QLatin1String("windows only"))
            document.replace("linux-installer", "installer");
        if (situation == QLatin1String("no url"))
            document = json("{'kavra-vodavi':{'version':'1.1.3'},'mod-loader':{'archive':'ab'}}");
        if (situation == QLatin1String("no archive"))
            document = json("{'kavra-vodavi':{'version':'1.1.2'},'mod-loader':{'file':''}}");
        if (situation == QLatin1String("not json"))
            document = "<html>maintenance</html>";
        server.route(QStringLiteral("/api/core-versions"), TestResponse::ok(document));
        server.route(QStringLiteral("/api/modlist"), TestResponse::ok("[]"));

        const QDir cache = cacheDirectory();
        if (situation == QLatin1String("blocked cache")) {
            // A file where the cache directory must go: it can be neither removed nor created.
            QDir(cache).removeRecursively();
            QDir().mkpath(QFileInfo(cache.absolutePath()).absolutePath());
            QFile blocker(cache.absolutePath());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        // Only boxes with these three titles are answered. Any other box stays open, which shows
        // up as run.exited being false, with the titles seen printed.
        const AnsweredRun run =
            runAnsweringBoxes(x, {testKeysApplicationBinaryPath()}, x.environment(),
                              {QStringLiteral("Kavra Installation Directory"),
                               QStringLiteral("Outdated"), QStringLiteral("Error")});
        // Removes the blocker file of the "blocked cache" row, so later rows can create the cache
        // again.
        QFile::remove(cache.absolutePath());
        QVERIFY2(run.exited, qPrintable(run.boxes.join(QLatin1Char(','))));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.boxes.join(QLatin1Char(',')), boxes.join(QLatin1Char(',')));
        for (const QString &request : server.requests()) {
            // In every row the program ends before it asks for the mod list.
            QVERIFY2(!request.contains(QStringLiteral("/api/modlist")), qPrintable(request));
            // In the error rows other than "bad signature" and "unstartable", the program must
            // stop before downloading anything. Those two rows have to download the installer to
            // find the fault.
            if (boxes.contains(QStringLiteral("Error"))
                && situation != QLatin1String("bad signature")
                && situation != QLatin1String("unstartable"))
                QVERIFY2(!request.contains(QStringLiteral("/files/")), qPrintable(request));
        }

        if (installerRuns) {
            // Waits up to 10 seconds for the script to write its record. The trimmed content "0"
            // means it was started with no arguments.
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));
            QFile ran(record);
            QVERIFY(ran.open(QIODevice::ReadOnly));
            QCOMPARE(ran.readAll().trimmed(), QByteArray("0"));
        } else {
            // The short wait gives a late-starting installer time to write its record before the
            // test checks that none exists.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(record));
        }
    }

private:
    // One Xvfb display and one game directory are shared by every row and live as long as the test
    // object.
    XvfbSession x;
    QTemporaryDir game;
};

VODAVI_TEST_MAIN(StartupExitProcessTest)
#include "tst_startupexit_process.moc"
