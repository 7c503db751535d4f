#include "CatalogueSources.h"
#include "ExternalProgram.h"
#include "LocalNginx.h"
#include "TestData.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace CatalogueSources;

namespace {

struct HttpAnswer
{
    int status = 0;
    QString contentType;
    QByteArray body;
    QString failure;
};

// GET with curl, trusting the test CA only.
HttpAnswer fetch(const QString &url, const QString &scratchFolder)
{
    const QString bodyFile = scratchFolder + QStringLiteral("/body");
    QFile::remove(bodyFile);
    const ProgramRun curl = runProgram(
        QStringLiteral("curl"),
        {QStringLiteral("--silent"), QStringLiteral("--show-error"), QStringLiteral("--cacert"),
         testDataPath(QStringLiteral("ca.pem")), QStringLiteral("--output"), bodyFile,
         QStringLiteral("--write-out"), QStringLiteral("%{http_code}\n%{content_type}"), url});
    HttpAnswer answer;
    if (!curl.ran || curl.exitCode != 0) {
        answer.failure = curl.failure + QString::fromLocal8Bit(curl.errors);
        return answer;
    }
    const QList<QByteArray> written = curl.output.split('\n');
    answer.status = written.value(0).toInt();
    answer.contentType = QString::fromLatin1(written.value(1));
    answer.body = readFile(bodyFile);
    return answer;
}

} // namespace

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
        const QString failure = make(sources);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        writeFile(work.filePath(QStringLiteral("secret")), "not for the web");

        // The port is known once nginx listens, and the installer's address needs it: the tree
        // appears under nginx afterwards, whole.
        QVERIFY2(nginx.start(tree()), qPrintable(nginx.error()));
        const ProgramRun run =
            publish(manifest(), sources, tree(), {QStringLiteral("--base-url"), nginx.baseUrl()});
        QVERIFY2(run.ran, qPrintable(run.failure));
        QVERIFY2(run.exitCode == 0, run.errors);
    }

    void answersTheApiPaths_data()
    {
        QTest::addColumn<QString>("pathAndQuery");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("contentType");

        const QString json = QStringLiteral("application/json");
        const QString binary = QStringLiteral("application/octet-stream");
        QTest::newRow("version document") << "/api/core-versions?vodavi-version=1.1.2"
                                          << "api/core-versions" << json;
        QTest::newRow("version document, no query") << "/api/core-versions"
                                                    << "api/core-versions" << json;
        QTest::newRow("catalogue") << "/api/modlist?vodavi-version=1.1.2"
                                   << "api/modlist" << json;
        QTest::newRow("folder mod") << "/api/download-mod?id=plain-mod"
                                    << "mods/plain-mod" << binary;
        QTest::newRow("archived mod") << "/api/download-mod?id=archived-mod"
                                      << "mods/archived-mod" << binary;
        QTest::newRow("mod loader") << "/api/download-mod?id=mod-loader"
                                    << "mods/mod-loader" << binary;
        QTest::newRow("first id counts") << "/api/download-mod?id=plain-mod&id=.."
                                         << "mods/plain-mod" << binary;
    }

    void answersTheApiPaths()
    {
        QFETCH(QString, pathAndQuery);
        QFETCH(QString, file);
        QFETCH(QString, contentType);

        const HttpAnswer answer = fetch(nginx.baseUrl() + pathAndQuery, work.path());
        QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.contentType, contentType);
        QCOMPARE(answer.body, readFile(tree() + QLatin1Char('/') + file));
    }

    void answersTheInstallerAddress()
    {
        const QJsonDocument versions =
            QJsonDocument::fromJson(readFile(tree() + QStringLiteral("/api/core-versions")));
        const QString url = versions[QStringLiteral("kavra-vodavi")][QStringLiteral("installer")]
                                    [QStringLiteral("url")]
                                        .toString();
        QCOMPARE(url, nginx.baseUrl() + QStringLiteral("/installer/kavra-vodavi%20setup.exe"));
        const HttpAnswer answer = fetch(url, work.path());
        QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, readFile(work.filePath(QStringLiteral("sources/")) + installer));
    }

    void answersNothingElse_data()
    {
        QTest::addColumn<QString>("pathAndQuery");
        QTest::addColumn<int>("status");

        for (const char *query :
             {"id=..", "id=.", "id=../api/modlist", "id=..%2Fapi%2Fmodlist",
              "id=%2e%2e%2fapi%2fmodlist", "id=../../secret", "id=..%2F..%2Fsecret",
              "id=plain-mod/", "id=api/modlist", "id=plain%2Dmod", "id=plain-mod%00",
              "id=%20plain-mod", "id=", "id", "", "id=no-such-mod"})
            QTest::addRow("download-mod?%s", query)
                << QStringLiteral("/api/download-mod?") + QLatin1String(query) << 404;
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

        const HttpAnswer answer = fetch(nginx.baseUrl() + pathAndQuery, work.path());
        QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
        QCOMPARE(answer.status, status);
        QVERIFY(!answer.body.contains("not for the web"));
    }

private:
    QString tree() const { return work.filePath(QStringLiteral("tree")); }

    QTemporaryDir work;
    LocalNginx nginx {work.filePath(QStringLiteral("nginx"))};
};

VODAVI_TEST_MAIN(ServedTreeTest)
#include "tst_servedtree.moc"
