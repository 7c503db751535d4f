/*
 * Drives the window's start-up exchange against the shared test API server. The version document
 * comes from /api/core-versions, then the catalogue from /api/modlist, each request carrying the
 * program's version as a query. Each test routes answers, starts a test window with a
 * ModalResponder answering its boxes, and waits until the progress bar's maximum is back at 1. It
 * then checks the status line, the tabs and their tables, the boxes seen and the requests the
 * server recorded. init clears routes, recorded requests and the kept catalogue before each test,
 * and initTestCase shortens the stall limit once for all of them.
 */
#include "ExternalProgram.h"
#include "ModalResponder.h"
#include "TestJson.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QAction>
#include <QCryptographicHash>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryFile>

#include <sys/stat.h>

// QTest columns need a registered metatype, so this lets failedRequests fetch a TestResponse with
// QFETCH.
Q_DECLARE_METATYPE(TestResponse)

namespace {

// The version document carries this program's own version, 1.1.2, which the requests below send as
// vodavi-version, so no update starts. Its empty file digest shows no banner, and its archive
// digest 00ff is what modLoaderArchiveSha256 reports.
const QByteArray currentVersion =
    json("{'kavra-vodavi':{'version':'1.1.2'},'mod-loader':{'file':'','archive':'00ff'}}");

QByteArray versionDocument(const QString &fileDigest, const QString &archiveDigest)
{
    return QString::fromUtf8(json("{'kavra-vodavi':{'version':'1.1.2'},'mod-loader':{'file':'%1','"
                                  "archive':'%2'}}"))
        .arg(fileDigest, archiveDigest)
        .toUtf8();
}

QString status(const KavraVodavi &window)
{
    return window.statusBar()->currentMessage();
}

// The tests take the progress bar's maximum returning to 1 as the end of an exchange. The wait
// gives false after ten seconds without it.
bool waitForExchangeEnd(const KavraVodavi &window)
{
    return QTest::qWaitFor([&] { return progressBarOf(window)->maximum() == 1; }, 10000);
}

// The name is spliced into the JSON text as it is, so it must hold no quote or backslash.
QByteArray catalogueOfOneTab(const char *name)
{
    return json("[{'name':'" + QByteArray(name)
                + "','mods':[{'id':'a','displayName':'A','version':'1'}]}]");
}

QStringList tabTitles(const KavraVodavi &window)
{
    QStringList titles;
    for (int i = 0; i < tabsOf(window)->count(); ++i)
        titles << tabsOf(window)->tabText(i);
    return titles;
}

// Where the program keeps the last catalogue it received; init deletes it so no test starts with
// one left by another.
QString keptCataloguePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/kept-documents/catalogue");
}

const QString couldNotConnect = QStringLiteral(
    "Could not connect to the server. See the status bar for more information and try again "
    "later.");

} // namespace

class StartupExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so routes and recorded requests from the
    // previous test cannot answer or be counted here.
    void init()
    {
        apiTestServer().clearRoutes();
        apiTestServer().clearRequests();
        QFile::remove(keptCataloguePath());
    }

    // The catalogue of the last start is kept with its ETag; the next start asks with
    // If-None-Match and shows the kept one on 304, exactly as if it had arrived.
    void catalogueIsDownloadedAgainOnlyWhenChanged_data()
    {
        QTest::addColumn<QByteArray>("firstTag"); // the ETag of the first start's answer, if any
        QTest::addColumn<QByteArray>("secondTag"); // the server's at the second start
        QTest::addColumn<QString>("tampering"); // what became of the kept copy in between
        QTest::addColumn<QList<QByteArray>>("askedIfNoneMatch"); // each catalogue request's
        QTest::addColumn<QStringList>("tabs");

        // v1 is a strong ETag and v2 a weak one, marked by W/. A catalogue request asks with v1
        // only when a usable tag was kept, and the tabs show First whenever the kept copy or the
        // same catalogue was used.
        const QByteArray v1 = "\"v1\"";
        const QByteArray v2 = "W/\"v2\"";
        QTest::newRow("unchanged")
            << v1 << v1 << "" << QList<QByteArray> {v1} << QStringList {"First"};
        QTest::newRow("changed") << v1 << v2 << "" << QList<QByteArray> {v1}
                                 << QStringList {"Second"};
        // The appended space changes the kept file. After asking with v1, the program makes a
        // second catalogue request without If-None-Match, and the fresh answer still shows First.
        QTest::newRow("kept copy damaged on the disk")
            << v1 << v1 << "damaged" << QList<QByteArray> {v1, QByteArray()}
            << QStringList {"First"};
        // A FIFO stands in place of the kept file. The only catalogue request carries no
        // If-None-Match, and the start still ends at Ready.
        QTest::newRow("kept copy replaced by a FIFO")
            << v1 << v1 << "fifo" << QList<QByteArray> {QByteArray()} << QStringList {"First"};
        // The kept tag is edited to end in CR LF and a header line. It is not sent, so the request
        // asks without a validator.
        QTest::newRow("kept validator that would add a header")
            << v1 << v1 << "validator" << QList<QByteArray> {QByteArray()} << QStringList {"First"};
        // With no ETag on the first answer there is nothing to ask with, so the second start
        // downloads the changed catalogue in full.
        QTest::newRow("first answer without a validator")
            << QByteArray() << v2 << "" << QList<QByteArray> {QByteArray()}
            << QStringList {"Second"};
    }

    void catalogueIsDownloadedAgainOnlyWhenChanged()
    {
        QFETCH(QByteArray, firstTag);
        QFETCH(QByteArray, secondTag);
        QFETCH(QString, tampering);
        QFETCH(QList<QByteArray>, askedIfNoneMatch);
        QFETCH(QStringList, tabs);

        // Routes /api/modlist to a one-tab catalogue whose answer carries tag as its ETag.
        const auto serveCatalogue = [](const QByteArray &tag, const char *tab) {
            TestResponse answer = TestResponse::ok(catalogueOfOneTab(tab));
            answer.entityTag = tag;
            apiTestServer().route(QStringLiteral("/api/modlist"), answer);
        };
        apiTestServer().route(QStringLiteral("/api/core-versions"),
                              TestResponse::ok(currentVersion));
        TestGameDirectory game;
        ModalResponder responder;
        serveCatalogue(firstTag, "First");
        {
            // The enclosing block ends the first window before the kept copy is changed.
            const auto window = startTestWindow(responder, game);
            QVERIFY(waitForExchangeEnd(*window));
            QCOMPARE(tabTitles(*window), QStringList {"First"});
        }
        // Request 0 is the version document, so value(1) is the first catalogue request, and its
        // Accept-Encoding must offer gzip.
        QVERIFY(apiTestServer().headerOfRequests("accept-encoding").value(1).contains("gzip"));
        QFile kept(keptCataloguePath());
        if (tampering == QLatin1String("damaged")) {
            // Append mode adds one space after the stored bytes and leaves the rest intact.
            QVERIFY(kept.open(QIODevice::ReadWrite | QIODevice::Append));
            kept.write(" ");
        } else if (tampering == QLatin1String("fifo")) {
            QVERIFY(kept.remove());
            // Opening a FIFO for reading blocks until a writer appears, so this row passes only if
            // the start does not wait on the kept file.
            QCOMPARE(::mkfifo(QFile::encodeName(keptCataloguePath()).constData(), 0600), 0);
        } else if (tampering == QLatin1String("validator")) {
            QVERIFY(kept.open(QIODevice::ReadWrite));
            QByteArray copy = kept.readAll();
            // The kept copy stores the tag JSON-escaped, as "\"v1\"", and the replacement inserts
            // an escaped CR LF and an X-Injected header after it. The new bytes are longer than
            // the old, so writing them from offset 0 leaves no old tail.
            copy.replace("\"\\\"v1\\\"\"", "\"\\\"v1\\\"\\r\\nX-Injected: yes\"");
            QVERIFY(copy.contains("X-Injected"));
            QVERIFY(kept.seek(0) && kept.write(copy) == copy.size());
        }
        kept.close();

        // Same tag, same catalogue: the server has new content only when the tag changed.
        serveCatalogue(secondTag, secondTag == firstTag ? "First" : "Second");
        // Cleared so the header lists below hold only the second start's requests.
        apiTestServer().clearRequests();
        const auto window = startTestWindow(responder, game);
        QVERIFY(waitForExchangeEnd(*window));
        QCOMPARE(status(*window), QStringLiteral("Ready."));
        QCOMPARE(tabTitles(*window), tabs);
        QList<QByteArray> asked = apiTestServer().headerOfRequests("if-none-match");
        QCOMPARE(asked.takeFirst(), QByteArray()); // the version document
        QCOMPARE(asked, askedIfNoneMatch);
        // In no row may the catalogue request carry an X-Injected header.
        QVERIFY(apiTestServer().headerOfRequests("x-injected").value(1).isEmpty());
        QVERIFY(responder.unexpected().isEmpty());
    }

    // Qt asks for gzip by itself and hands on the document as sent.
    void compressedCatalogue()
    {
        QTemporaryFile plain;
        QVERIFY(plain.open());
        plain.write(catalogueOfOneTab("Packed"));
        plain.close();
        // -9nc compresses at the highest level, stores no name or time and writes to standard
        // output, which becomes the body sent with Content-Encoding: gzip. Any failure of the gzip
        // run is printed with the check.
        const ProgramRun gzip =
            runProgram(QStringLiteral("gzip"), {QStringLiteral("-9nc"), plain.fileName()});
        QVERIFY2(failureOf(gzip).isEmpty(), qPrintable(failureOf(gzip)));
        TestResponse packed = TestResponse::ok(gzip.output);
        packed.headers.append({QByteArray("Content-Encoding"), QByteArray("gzip")});
        apiTestServer().route(QStringLiteral("/api/core-versions"),
                              TestResponse::ok(currentVersion));
        apiTestServer().route(QStringLiteral("/api/modlist"), packed);
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(waitForExchangeEnd(*window));
        QCOMPARE(status(*window), QStringLiteral("Ready."));
        QCOMPARE(tabTitles(*window), QStringList {"Packed"});
    }

    void categoriesBecomeTabsInOrder()
    {
        apiTestServer().route(QStringLiteral("/api/core-versions"),
                              TestResponse::ok(currentVersion));
        // The array has three entries: Graphics with two mods, Audio with no mods key, and the
        // number 7. They become tabs in array order, the number as an untitled tab, with 2, 0 and
        // 0 rows; the runs of spaces are only whitespace between elements.
        apiTestServer().route(
            QStringLiteral("/api/modlist"),
            TestResponse::ok(
                json("["
                     "            "
                     "{'name':'Graphics','mods':[{'id':'a','displayName':'Alpha','version':'1'},"
                     "                                        "
                     "{'id':'b','displayName':'Beta','version':'2'}]},"
                     "            {'name':'Audio'},"
                     "            7"
                     "        ]")));
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(waitForExchangeEnd(*window));

        QCOMPARE(status(*window), QStringLiteral("Ready."));
        QVERIFY(tabsOf(*window)->isEnabled());
        QCOMPARE(tabsOf(*window)->count(), 3);
        const QStringList titles {QStringLiteral("Graphics"), QStringLiteral("Audio"), QString()};
        const QList<int> rows {2, 0, 0};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tabsOf(*window)->tabText(i), titles.at(i));
            QTableView *table = findModlistTable(tabsOf(*window)->widget(i));
            QVERIFY(table && table->model());
            QCOMPARE(table->model()->rowCount(), rows.at(i));
            // Every table's first column stretches with the window.
            QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        }
        // With no row selected, Install stays disabled.
        QVERIFY(!installButtonOf(*window)->isEnabled());
        QCOMPARE(window->modLoaderArchiveSha256(), QStringLiteral("00ff"));
        // Exactly two requests, version document first, each with the program's version as its
        // query.
        QCOMPARE(apiTestServer().requests(),
                 QStringList({QStringLiteral("GET /api/core-versions?vodavi-version=1.1.2"),
                              QStringLiteral("GET /api/modlist?vodavi-version=1.1.2")}));
        QVERIFY(responder.unexpected().isEmpty());
    }

    // A JSON object where an array is expected gives no tabs and no box, and the start still ends
    // at Ready with the tabs enabled.
    void catalogueThatIsNotAnArray()
    {
        apiTestServer().route(QStringLiteral("/api/core-versions"),
                              TestResponse::ok(currentVersion));
        apiTestServer().route(QStringLiteral("/api/modlist"),
                              TestResponse::ok(json("{'name':'x'}")));
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(waitForExchangeEnd(*window));
        QCOMPARE(status(*window), QStringLiteral("Ready."));
        QCOMPARE(tabsOf(*window)->count(), 0);
        QVERIFY(tabsOf(*window)->isEnabled());
        QVERIFY(responder.unexpected().isEmpty());
    }

    void modLoaderBanner_data()
    {
        QTest::addColumn<QString>("serverDigest");
        QTest::addColumn<bool>("loaderInstalled");
        QTest::addColumn<bool>("bannerShown");
        // installed is the lower-case hex SHA-256 of the bytes written to dinput8.dll. Of these
        // rows only the second shows the banner: an upper-case copy of the same digest counts as
        // equal, and a missing file or an empty server digest shows none.
        const QString installed = QString::fromLatin1(
            QCryptographicHash::hash("loader v1", QCryptographicHash::Sha256).toHex());
        QTest::newRow("same digest in upper case") << installed.toUpper() << true << false;
        QTest::newRow("different digest") << QString(64, QLatin1Char('a')) << true << true;
        QTest::newRow("no dinput8.dll") << QString(64, QLatin1Char('a')) << false << false;
        QTest::newRow("no server digest") << QString() << true << false;
    }

    void modLoaderBanner()
    {
        QFETCH(QString, serverDigest);
        QFETCH(bool, loaderInstalled);
        QFETCH(bool, bannerShown);
        TestGameDirectory game;
        if (loaderInstalled) {
            QFile loader(game.filePath(QStringLiteral("dinput8.dll")));
            QVERIFY(loader.open(QIODevice::WriteOnly));
            loader.write("loader v1");
        }
        apiTestServer().route(
            QStringLiteral("/api/core-versions"),
            TestResponse::ok(versionDocument(serverDigest, QStringLiteral("ab"))));
        apiTestServer().route(QStringLiteral("/api/modlist"), TestResponse::ok("[]"));
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(waitForExchangeEnd(*window));
        QCOMPARE(status(*window), QStringLiteral("Ready."));
        QCOMPARE(!modLoaderBannerOf(*window)->isHidden(), bannerShown);
    }

    // QtTest calls it once before the first test, so every window started below reads the
    // one-second limit.
    void initTestCase()
    {
        // A stalled transfer fails after a second instead of the player's half minute.
        qputenv("KAVRA_VODAVI_STALL_SECONDS", "1");
    }

    void failedRequests_data()
    {
        QTest::addColumn<QString>("failingPath");
        QTest::addColumn<TestResponse>("failure");
        QTest::addColumn<QString>("reason");
        // A bare status of 500, whose reason phrase the status line must name.
        TestResponse serverError;
        serverError.status = 500;
        // Holding after the first 1024 of 4096 bytes of '[' leaves a body that never completes, so
        // only the one-second stall limit can end the transfer.
        TestResponse stalled = TestResponse::ok(QByteArray(4096, '['));
        stalled.holdAfter = 1024;
        // Announced as 300 MB: refused before a byte of it is taken.
        TestResponse oversized = TestResponse::ok("[]");
        oversized.sendLength = false;
        oversized.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray("300000000")));
        // With sendLength off, the added Content-Length of 300000000 is the length the client is
        // told. With holdAfter 0 no body follows.
        oversized.holdAfter = 0;
        // Qt takes a head whole before anything hears of it: a long one is refused once taken,
        // one without end once it took too long.
        TestResponse longHead = TestResponse::ok("[]");
        // A single header of 100 KiB, 102400 bytes, makes the head too long.
        longHead.headers.append(qMakePair(QByteArray("X-Long"), QByteArray(100 * 1024, 'h')));
        TestResponse endlessHead;
        endlessHead.endlessHead = true;
        // Each of the five failures is tried on each of the two paths, ten rows in all, named like
        // "/api/modlist: stalled".
        for (const QString &path :
             {QStringLiteral("/api/core-versions"), QStringLiteral("/api/modlist")}) {
            QTest::addRow("%s: server error", qPrintable(path))
                << path << serverError << QStringLiteral("Internal Server Error");
            QTest::addRow("%s: stalled", qPrintable(path))
                << path << stalled
                << QStringLiteral("The server stopped answering: nothing arrived for 1 seconds.");
            QTest::addRow("%s: over the bound", qPrintable(path))
                << path << oversized << QStringLiteral("The server's answer is larger than");
            QTest::addRow("%s: head over its bound", qPrintable(path))
                << path << longHead
                << QStringLiteral("The head of the server's answer is larger than");
            QTest::addRow("%s: head without end", qPrintable(path))
                << path << endlessHead
                << QStringLiteral("The server did not complete the head of its answer within 1 "
                                  "seconds.");
        }
    }

    void failedRequests()
    {
        QFETCH(QString, failingPath);
        QFETCH(TestResponse, failure);
        QFETCH(QString, reason);
        TestGameDirectory game;
        // An empty dinput8.dll, whose digest differs from the 64 a's in the version document, so
        // the banner shows whenever that document was read.
        QFile loader(game.filePath(QStringLiteral("dinput8.dll")));
        QVERIFY(loader.open(QIODevice::WriteOnly));
        loader.close();
        apiTestServer().route(
            QStringLiteral("/api/core-versions"),
            TestResponse::ok(versionDocument(QString(64, QLatin1Char('a')), QStringLiteral("ab"))));
        apiTestServer().route(QStringLiteral("/api/modlist"), TestResponse::ok("[]"));
        apiTestServer().route(failingPath, failure);

        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        // One OK goes to the error box. The first box seen is the start-up prompt, so the error
        // box is at index 1.
        responder.expect(ModalResponder::pressOk());
        QVERIFY(waitForExchangeEnd(*window));

        QCOMPARE(responder.seen().size(), 2);
        const SeenModal box = responder.seen().at(1);
        QCOMPARE(box.icon, int(QMessageBox::Critical));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, couldNotConnect);
        QVERIFY2(box.statusLine.startsWith(QStringLiteral("ERROR: "))
                     && box.statusLine.contains(reason),
                 qPrintable(box.statusLine));
        // A failed exchange leaves the tabs disabled and empty, while the window stays open.
        QVERIFY(!tabsOf(*window)->isEnabled());
        QCOMPARE(tabsOf(*window)->count(), 0);

        // When /api/core-versions fails, nothing from it applies: no banner and an empty archive
        // digest. When only /api/modlist fails, both are set.
        const bool catalogueFailed = failingPath == QLatin1String("/api/modlist");
        // The banner and the archive digest come from the version reply, before the catalogue.
        QCOMPARE(!modLoaderBannerOf(*window)->isHidden(), catalogueFailed);
        QCOMPARE(window->modLoaderArchiveSha256(),
                 catalogueFailed ? QStringLiteral("ab") : QString());
        QVERIFY(window->isVisible());
    }

    // Cancel (Esc) during the start-up exchange ends it as a failed request does, without the box:
    // no tabs, and Reload offered.
    void cancelledExchange()
    {
        // The version answer is held from its first byte, so the exchange is still running when
        // Escape arrives; waitForRequests makes sure the request was sent first.
        TestResponse stalled = TestResponse::ok(currentVersion);
        stalled.holdAfter = 0;
        apiTestServer().route(QStringLiteral("/api/core-versions"), stalled);
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(apiTestServer().waitForRequests(1));
        auto *cancel = window->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        QVERIFY(cancel && cancel->isVisible());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(waitForExchangeEnd(*window));
        // The held answer is released only after the cancel, so the server has nothing left
        // waiting when the test ends.
        apiTestServer().releaseHeld();

        QCOMPARE(status(*window), QStringLiteral("Cancelled: the catalogue was not loaded."));
        QCOMPARE(responder.seen().size(), 1); // the prompt
        QVERIFY(!tabsOf(*window)->isEnabled());
        QVERIFY(!cancel->isVisible());
        QVERIFY(window->findChild<QAction *>(QStringLiteral("actionReload"))->isEnabled());
    }

    // Up to a failed installer download: a successful one ends the program, which the process
    // tests see on the real binary. A failed one leaves the window open, idle and without tabs.
    void outdatedWithAFailedInstallerDownload()
    {
        TestResponse missing;
        missing.status = 404;
        apiTestServer().route(QStringLiteral("/files/installer.exe"), missing);
        // 1.1.10 is newer than 1.1.2 because the parts compare as numbers, 10 against 2; compared
        // as text, 1.1.10 would sort before 1.1.2.
        apiTestServer().route(
            QStringLiteral("/api/core-versions"),
            TestResponse::ok(
                QStringLiteral("{\"kavra-vodavi\":{\"version\":\"1.1.10\","
                               "\"linux-installer\":{\"url\":\"%1\"}},"
                               "\"mod-loader\":{\"archive\":\"ab\"}}")
                    .arg(apiTestServer().url(QStringLiteral("/files/installer.exe")).toString())
                    .toUtf8()));
        TestGameDirectory game;
        ModalResponder responder;
        QStringList lines;
        const auto window = startTestWindow(responder, game);
        // Connected after the window starts, so lines holds the status messages from then on, and
        // the first two must be the update's.
        connect(window->statusBar(), &QStatusBar::messageChanged, this,
                [&lines](const QString &line) { lines << line; });
        responder.expect(ModalResponder::pressOk());
        responder.expect(ModalResponder::pressOk());
        // Three boxes are expected: the start-up prompt, Outdated, then the download error, the
        // two later ones answered by the two queued OKs.
        QVERIFY(QTest::qWaitFor([&] { return responder.seen().size() == 3; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return progressBarOf(*window)->maximum() == 1; }, 10000));

        const SeenModal outdated = responder.seen().at(1);
        QCOMPARE(outdated.icon, int(QMessageBox::Warning));
        QCOMPARE(outdated.title, QStringLiteral("Outdated"));
        QCOMPARE(outdated.text,
                 QStringLiteral("An update to Kavra Vodavi is available. The update will now "
                                "download."));
        QCOMPARE(lines.mid(0, 2),
                 QStringList({QStringLiteral("Preparing for update 1.1.10..."),
                              QStringLiteral("Downloading update 1.1.10...")}));
        QCOMPARE(responder.seen().at(2).text,
                 QStringLiteral("An error occurred downloading data. See the status bar for more "
                                "information and try again later."));
        // Only two requests reach the server, the version document and the installer's 404, so no
        // catalogue is asked for once an update was announced.
        QCOMPARE(apiTestServer().requests().at(1), QStringLiteral("GET /files/installer.exe"));
        QCOMPARE(apiTestServer().requests().size(), 2);
        // The failed download leaves no installer.exe in the cache folder.
        QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                               + "/installer.exe"));
        QCOMPARE(tabsOf(*window)->count(), 0);
        QVERIFY(window->isVisible());
        QVERIFY(responder.unexpected().isEmpty());
    }

    // A genuinely signed older installer would send players back to what it fixed.
    void anOlderVersionIsNoUpdate()
    {
        // 1.0.9 is older than 1.1.2, so there is no Outdated box, the catalogue loads and no
        // request names the installer.
        apiTestServer().route(
            QStringLiteral("/api/core-versions"),
            TestResponse::ok(
                QStringLiteral("{\"kavra-vodavi\":{\"version\":\"1.0.9\","
                               "\"linux-installer\":{\"url\":\"%1\"}},"
                               "\"mod-loader\":{\"archive\":\"ab\"}}")
                    .arg(apiTestServer().url(QStringLiteral("/files/installer.exe")).toString())
                    .toUtf8()));
        apiTestServer().route(QStringLiteral("/api/modlist"),
                              TestResponse::ok(catalogueOfOneTab("Maps")));
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(waitForExchangeEnd(*window));

        QCOMPARE(status(*window), QStringLiteral("Ready."));
        QCOMPARE(tabTitles(*window), QStringList {QStringLiteral("Maps")});
        QCOMPARE(responder.seen().size(), 1); // the prompt
        for (const QString &request : apiTestServer().requests())
            QVERIFY2(!request.contains(QStringLiteral("installer")), qPrintable(request));
    }

    // Categories and mods beyond their bounds are left out, and the status line says so; up to
    // them everything shows.
    void catalogueBeyondItsBounds_data()
    {
        QTest::addColumn<QVector<int>>("modsOfEachCategory");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("line");

        // The first of 256 categories has 200000 - 255 = 199745 mods and the rest have one each,
        // exactly 200000 in all. Both bounds are met without a warning.
        QVector<int> atTheBounds(256, 1);
        atTheBounds.first() = 200000 - 255;
        QTest::newRow("at the bounds") << atTheBounds << 256 << 200000 << QStringLiteral("Ready.");
        // With 257 categories of one mod, the 257th is left out, leaving 256 tabs and 256 rows.
        QTest::newRow("categories beyond")
            << QVector<int>(257, 1) << 256 << 256
            << QStringLiteral("WARN: Only the first 256 of the catalogue's 257 categories are "
                              "shown.");
        // 150000 + 50001 + 1 = 200002 mods, of which 200000 are shown across all three tabs. By
        // the message, the first 200,000 in order are kept, written with thousands separators.
        QTest::newRow("mods beyond")
            << QVector<int> {150000, 50001, 1} << 3 << 200000
            << QStringLiteral("WARN: Only the first 200,000 of the catalogue's 200,002 mods are "
                              "shown.");
    }

    void catalogueBeyondItsBounds()
    {
        QFETCH(QVector<int>, modsOfEachCategory);
        QFETCH(int, tabs);
        QFETCH(int, rows);
        QFETCH(QString, line);
        QByteArray catalogue = "[";
        // Each category is {"name":"C","mods":[...]} with that many empty objects. chopped(1)
        // drops the last comma inside the array, and the final category's trailing comma is then
        // overwritten by the closing bracket.
        for (const int mods : modsOfEachCategory)
            catalogue +=
                "{\"name\":\"C\",\"mods\":[" + QByteArray("{},").repeated(mods).chopped(1) + "]},";
        catalogue.back() = ']';
        apiTestServer().route(QStringLiteral("/api/core-versions"),
                              TestResponse::ok(currentVersion));
        apiTestServer().route(QStringLiteral("/api/modlist"), TestResponse::ok(catalogue));
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(waitForExchangeEnd(*window));

        QCOMPARE(status(*window), line);
        QCOMPARE(tabsOf(*window)->count(), tabs);
        // Rows are summed over all tabs, since the mod bound applies to the whole catalogue.
        int shown = 0;
        for (int tab = 0; tab < tabs; ++tab)
            shown += findModlistTable(tabsOf(*window)->widget(tab))->model()->rowCount();
        QCOMPARE(shown, rows);
        QVERIFY(responder.unexpected().isEmpty());
    }

    void redirectsAreFollowedForTheDocuments()
    {
        // The version document is reached only through a redirect to /moved/versions, so Ready
        // shows the redirect was followed and the document read.
        apiTestServer().route(
            QStringLiteral("/api/core-versions"),
            TestResponse::redirect(
                apiTestServer().url(QStringLiteral("/moved/versions")).toEncoded()));
        apiTestServer().route(QStringLiteral("/moved/versions"), TestResponse::ok(currentVersion));
        apiTestServer().route(QStringLiteral("/api/modlist"), TestResponse::ok("[]"));
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(waitForExchangeEnd(*window));
        QCOMPARE(status(*window), QStringLiteral("Ready."));
    }
};

VODAVI_TEST_MAIN(StartupExchangeTest)
#include "tst_startupexchange.moc"
