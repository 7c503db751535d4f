/*
 * Publishes a small catalogue with vodavi-publish, serves the written tree through a local nginx,
 * and checks the server's answers over HTTP. initTestCase runs once, in a fixed order: it builds
 * the sources, plants a file outside the tree, starts nginx on the still-empty tree, and only then
 * publishes with nginx's base URL. The data-driven slots fetch addresses with curlGet and compare
 * each answer against the published file on disk and the expected headers. Everything lives under
 * one temporary directory, which the nginx member is built from.
 */
#include "CatalogueSources.h"
#include "CurlFetch.h"
#include "ExternalProgram.h"
#include "LocalNginx.h"
#include "TestData.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace CatalogueSources;

// The tree vodavi-publish writes, served by nginx with server/'s configuration, answers the three
// API paths and the installer's address, and nothing else.
class ServedTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(LocalNginx::openToNginx(work.path()));
        const QString sources = work.filePath(QStringLiteral("sources"));
        QVERIFY(QDir().mkpath(sources));
        // make reports a failure as text and returns an empty string on success.
        const QString failure = make(sources);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The secret sits in the temporary directory, one level above the tree, where the climbing
        // rows of answersNothingElse aim; its text must never appear in an answer.
        writeFile(work.filePath(QStringLiteral("secret")), "not for the web");

        // The port is known once nginx listens, and the installer's address needs it: the tree
        // appears under nginx afterwards, whole.
        QVERIFY2(nginx.start(tree()), qPrintable(nginx.error()));
        // publish writes into the tree nginx already serves, so the base URL can be embedded in
        // the documents.
        const ProgramRun run =
            publish(manifest(), sources, tree(), {QStringLiteral("--base-url"), nginx.baseUrl()});
        QVERIFY2(run.ran, qPrintable(run.failure));
        // The program's error output serves as the failure message.
        QVERIFY2(run.exitCode == 0, run.errors);
    }

    void answersTheApiPaths_data()
    {
        QTest::addColumn<QString>("pathAndQuery");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QByteArray>("cacheControl");

        const QString json = QStringLiteral("application/json");
        const QString binary = QStringLiteral("application/octet-stream");
        // The documents name archives by digest: a cache keeps them for a minute only. An archive
        // keeps its address across versions: a cache asks before each use.
        const QByteArray document = "public, max-age=60";
        const QByteArray archive = "public, no-cache";
        // The query does not pick the file: this row and the next expect the same body.
        QTest::newRow("version document") << "/api/core-versions?vodavi-version=1.1.2"
                                          << "api/core-versions" << json << document;
        QTest::newRow("version document, no query") << "/api/core-versions"
                                                    << "api/core-versions" << json << document;
        QTest::newRow("catalogue") << "/api/modlist?vodavi-version=1.1.2"
                                   << "api/modlist" << json << document;
        QTest::newRow("folder mod") << "/api/download-mod?id=plain-mod"
                                    << "mods/plain-mod" << binary << archive;
        QTest::newRow("archived mod") << "/api/download-mod?id=archived-mod"
                                      << "mods/archived-mod" << binary << archive;
        QTest::newRow("mod loader") << "/api/download-mod?id=mod-loader"
                                    << "mods/mod-loader" << binary << archive;
        // Only the first id is read, so the trailing "id=.." neither changes the file nor turns
        // the answer into a 404.
        QTest::newRow("first id counts") << "/api/download-mod?id=plain-mod&id=.."
                                         << "mods/plain-mod" << binary << archive;
    }

    void answersTheApiPaths()
    {
        QFETCH(QString, pathAndQuery);
        QFETCH(QString, file);
        QFETCH(QString, contentType);
        QFETCH(QByteArray, cacheControl);

        const HttpAnswer answer = curlGet(nginx.baseUrl() + pathAndQuery);
        QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
        QCOMPARE(answer.status, 200);
        QCOMPARE(QString::fromLatin1(answer.header("Content-Type")), contentType);
        // The body must equal the published file byte for byte, so the API path maps straight onto
        // a file in the tree.
        QCOMPARE(answer.body, readFile(tree() + QLatin1Char('/') + file));
        // Comparing against a one-element list also fails if the configuration adds a second
        // Cache-Control header.
        QCOMPARE(answer.headerValues("Cache-Control"), QList<QByteArray> {cacheControl});
        QVERIFY(!answer.header("ETag").isEmpty());
        QVERIFY(!answer.header("Last-Modified").isEmpty());
    }

    void answersTheInstallerAddress()
    {
        const QJsonDocument versions =
            QJsonDocument::fromJson(readFile(tree() + QStringLiteral("/api/core-versions")));
        const QString url = versions[QStringLiteral("kavra-vodavi")][QStringLiteral("installer")]
                                    [QStringLiteral("url")]
                                        .toString();
        // The space in the installer's file name must reach the document percent-encoded as %20.
        QCOMPARE(url, nginx.baseUrl() + QStringLiteral("/installer/kavra-vodavi%20setup.exe"));
        const HttpAnswer answer = curlGet(url);
        QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
        QCOMPARE(answer.status, 200);
        // The installer is served unchanged from the copy made in the sources.
        QCOMPARE(answer.body, readFile(work.filePath(QStringLiteral("sources/")) + installer));
        QCOMPARE(answer.header("Cache-Control"), QByteArray("public, no-cache"));
    }

    // What a cache asks to refresh what it keeps, and what a client asks to resume a download:
    // a 304 while the file is the same, the rest from where it broke off, or the whole file when
    // it changed since.
    void answersConditionalRequests_data()
    {
        QTest::addColumn<QString>("pathAndQuery");
        QTest::newRow("catalogue") << "/api/modlist?vodavi-version=1.1.2";
        QTest::newRow("mod") << "/api/download-mod?id=archived-mod";
    }

    void answersConditionalRequests()
    {
        QFETCH(QString, pathAndQuery);

        const QString url = nginx.baseUrl() + pathAndQuery;
        const HttpAnswer whole = curlGet(url);
        QVERIFY2(whole.failure.isEmpty(), qPrintable(whole.failure));
        const QString entityTag = QString::fromLatin1(whole.header("ETag"));
        // A strong tag starts with a quote, while a weak one starts with W/; If-Range matches only
        // strong tags.
        QVERIFY(entityTag.startsWith(QLatin1Char('"')));

        const HttpAnswer same = curlGet(url, {QStringLiteral("If-None-Match: ") + entityTag});
        // The cached copy is still current, so no body is sent.
        QCOMPARE(same.status, 304);
        QVERIFY(same.body.isEmpty());
        QCOMPARE(same.header("Cache-Control"), whole.header("Cache-Control"));

        // For a 100-byte file, this asks for bytes 10 through 99: Content-Range "bytes 10-99/100"
        // and a 90-byte body.
        const QString range = QStringLiteral("Range: bytes=10-");
        const HttpAnswer rest = curlGet(url, {range, QStringLiteral("If-Range: ") + entityTag});
        QCOMPARE(rest.status, 206);
        QCOMPARE(rest.header("Content-Range"),
                 QStringLiteral("bytes 10-%1/%2")
                     .arg(whole.body.size() - 1)
                     .arg(whole.body.size())
                     .toLatin1());
        QCOMPARE(rest.body, whole.body.mid(10));

        // A tag that no longer matches makes the server ignore the Range and send the whole file
        // with a 200.
        const HttpAnswer changed = curlGet(url, {range, QStringLiteral("If-Range: \"other\"")});
        QCOMPARE(changed.status, 200);
        QCOMPARE(changed.body, whole.body);
    }

    void answersNothingElse_data()
    {
        QTest::addColumn<QString>("pathAndQuery");
        QTest::addColumn<int>("status");

        // Covers climbing with plain and encoded slashes and dots, a trailing slash, a path
        // through api, an encoded hyphen, NUL, a leading space, an empty or missing id, and an
        // unknown id. Each must give 404.
        for (const char *query :
             {"id=..", "id=.", "id=../api/modlist", "id=..%2Fapi%2Fmodlist",
              "id=%2e%2e%2fapi%2fmodlist", "id=../../secret", "id=..%2F..%2Fsecret",
              "id=plain-mod/", "id=api/modlist", "id=plain%2Dmod", "id=plain-mod%00",
              "id=%20plain-mod", "id=", "id", "", "id=no-such-mod"})
            QTest::addRow("download-mod?%s", query)
                << QStringLiteral("/api/download-mod?") + QLatin1String(query) << 404;
        // Only the exact API paths answer: the raw mods folder, directory listings and suffixed
        // names must not.
        for (const char *path :
             {"/", "/mods/plain-mod", "/api/", "/api/modlist/", "/api/download-mod/",
              "/api/core-versions.json", "/installer/", "/installer/no-such.exe"})
            QTest::newRow(path) << QString::fromLatin1(path) << 404;
        // nginx itself refuses a path that climbs above the root.
        QTest::newRow("/installer/..%2F..%2Fsecret") << "/installer/..%2F..%2Fsecret" << 400;
    }

    void answersNothingElse()
    {
        QFETCH(QString, pathAndQuery);
        QFETCH(int, status);

        const HttpAnswer answer = curlGet(nginx.baseUrl() + pathAndQuery);
        QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
        QCOMPARE(answer.status, status);
        // Even a 400 must not leak the planted file.
        QVERIFY(!answer.body.contains("not for the web"));
        // No cache keeps an error: the file may be there at the next request.
        QCOMPARE(answer.headerValues("Cache-Control"), QList<QByteArray> {"no-store"});
        // isNull means the header is absent, not merely empty.
        QVERIFY(answer.header("ETag").isNull());
        QVERIFY(answer.header("Last-Modified").isNull());
    }

private:
    QString tree() const { return work.filePath(QStringLiteral("tree")); }

    QTemporaryDir work;
    // Declared after work, so the directory exists when nginx's folder path is taken from it.
    LocalNginx nginx {work.filePath(QStringLiteral("nginx"))};
};

VODAVI_TEST_MAIN(ServedTreeTest)
#include "tst_servedtree.moc"
