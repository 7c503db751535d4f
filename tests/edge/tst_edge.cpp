#include "CurlFetch.h"
#include "ExternalProgram.h"
#include "LiveCatalogue.h"
#include "LocalEdge.h"
#include "LocalNginx.h"
#include "StartupExchanges.h"
#include "TestMain.h"
#include "jobs/ModInstallJob.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Short, so that a new publish reaches the edge within the test.
constexpr int documentMaxAge = 2;

const QStringList documents {QStringLiteral("core-versions"), QStringLiteral("modlist")};

// What Qt's network access, and with it the client, sends.
const QString clientEncodings = QStringLiteral("Accept-Encoding: gzip, deflate");

QString documentPath(const QString &document)
{
    return QStringLiteral("/api/") + document + QStringLiteral("?vodavi-version=1.1.2");
}

QString modPath(const QString &id)
{
    return QStringLiteral("/api/download-mod?id=") + id;
}

QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How a job that was started ends; failed when it does not end within 20 s.
JobResult waitForEnd(Job *job)
{
    JobResult ended = JobResult::Failed;
    bool finished = false;
    QObject::connect(job, &Job::finished, job, [&](JobResult result) {
        ended = result;
        finished = true;
    });
    return QTest::qWaitFor([&] { return finished; }, 20000) ? ended : JobResult::Failed;
}

} // namespace

// The published tree served by nginx (server/start-local) through a CDN edge (server/start-edge)
// while new generations of it are published: the edge spares the origin, follows a new publish
// within the lifetime the origin gives the documents, and never serves an archive other than the
// one the origin's catalogue describes.
class EdgeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(LocalNginx::openToNginx(work.path()));
        QString failure = catalogue.make();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        failure = catalogue.publishNext();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(origin.start(catalogue.live()), qPrintable(origin.error()));
        QVERIFY2(edge.start(origin.pullPort()), qPrintable(edge.error()));
        // The program's jobs ask the edge; they read it once, at their first request.
        qputenv("KAVRA_VODAVI_API_HOST", edge.host().toLatin1());
    }

    void documentsInTheEncodingAsked_data()
    {
        QTest::addColumn<QString>("acceptEncoding");
        QTest::addColumn<QByteArray>("contentEncoding");

        QTest::newRow("the client's") << clientEncodings << QByteArray("gzip");
        QTest::newRow("br") << "Accept-Encoding: br" << QByteArray("br");
        QTest::newRow("gzip, deflate, br")
            << "Accept-Encoding: gzip, deflate, br" << QByteArray("br");
        QTest::newRow("br refused") << "Accept-Encoding: br;q=0, gzip" << QByteArray("gzip");
        QTest::newRow("gzip refused") << "Accept-Encoding: gzip;q=0" << QByteArray();
        QTest::newRow("identity") << "Accept-Encoding: identity" << QByteArray();
        QTest::newRow("none") << QString() << QByteArray();
    }

    // The edge keeps the origin's precompressed copy of each document for each encoding and
    // answers it as it is; a client that asks for none gets the document itself.
    void documentsInTheEncodingAsked()
    {
        QFETCH(QString, acceptEncoding);
        QFETCH(QByteArray, contentEncoding);

        for (const QString &document : documents) {
            const HttpAnswer answer =
                curlGet(edge.baseUrl() + documentPath(document),
                        acceptEncoding.isEmpty() ? QStringList() : QStringList {acceptEncoding});
            QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
            QCOMPARE(answer.status, 200);
            QCOMPARE(answer.header("Content-Encoding"), contentEncoding);
            QCOMPARE(answer.header("Vary"), QByteArray("Accept-Encoding"));
            const QString file = QStringLiteral("api/") + document;
            if (contentEncoding.isEmpty()) {
                QCOMPARE(answer.body, catalogue.served(file));
                continue;
            }
            const bool brotli = contentEncoding == "br";
            QCOMPARE(answer.body, catalogue.served(file + QLatin1String(brotli ? ".br" : ".gz")));
            const QString received = work.filePath(QStringLiteral("received"));
            QFile written(received);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write(answer.body) > 0);
            written.close();
            const ProgramRun decoder =
                runProgram(QLatin1String(brotli ? "brotli" : "gzip"),
                           {QStringLiteral("--decompress"), QStringLiteral("--stdout"), received});
            QCOMPARE(failureOf(decoder), QString());
            QCOMPARE(decoder.output, catalogue.served(file));
        }
    }

    // A client that kept the catalogue asks whether it is still the same; the edge answers from
    // its own copy, with no body.
    void keptCatalogueIsConfirmedWithoutItsBody()
    {
        const QString url = edge.baseUrl() + documentPath(QStringLiteral("modlist"));
        const HttpAnswer whole = curlGet(url, {clientEncodings});
        QCOMPARE(whole.status, 200);
        const QByteArray entityTag = whole.header("ETag");
        QVERIFY(entityTag.startsWith('"'));

        const HttpAnswer same = curlGet(
            url,
            {clientEncodings, QStringLiteral("If-None-Match: ") + QString::fromLatin1(entityTag)});
        QCOMPARE(same.status, 304);
        QVERIFY(same.body.isEmpty());
        QCOMPARE(same.header("ETag"), entityTag);
        qInfo("The catalogue: %d bytes plain, %d gzip, %d br; %lld bytes of headers with the gzip "
              "copy; the 304 that confirms a kept copy: %lld bytes",
              catalogue.served(QStringLiteral("api/modlist")).size(), whole.body.size(),
              catalogue.served(QStringLiteral("api/modlist.br")).size(), whole.headerBytes,
              same.headerBytes);
    }

    // Each start of the client asks for both documents, the catalogue with the ETag of the copy
    // it kept, and clients start all the time. Through the edge the origin hears of each document
    // once per lifetime at most: the requests that come while the edge asks wait for its answer,
    // and an unchanged document costs a 304. The edge confirms each kept catalogue with a 304.
    void startUpExchangesSpareTheOrigin()
    {
        const int exchanges = 1000;
        const QJsonArray published = catalogue.categories();
        QVERIFY(!published.isEmpty());
        const int edgeBefore = edge.requests().size();
        // The first keeps the catalogue for all the others, and has the edge keep both documents.
        ExchangesOutcome outcome = runStartupExchanges(1, 1, published);
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(outcome.withTheCatalogue, 1);
        const int originBefore = origin.requests().size();
        QElapsedTimer elapsed;
        elapsed.start();
        outcome = runStartupExchanges(exchanges - 1, 8, published);
        const qint64 took = elapsed.elapsed();
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(outcome.ended, exchanges - 1);
        QCOMPARE(outcome.withTheCatalogue, exchanges - 1);

        const QString catalogueRequest =
            QStringLiteral("GET ") + documentPath(QStringLiteral("modlist"));
        QTRY_COMPARE(edge.requests().mid(edgeBefore).filter(catalogueRequest).size(), exchanges);
        const QStringList answered = edge.requests().mid(edgeBefore).filter(catalogueRequest);
        QCOMPARE(answered.first(), catalogueRequest + QStringLiteral(" 200"));
        QCOMPARE(answered.filter(QRegularExpression(QStringLiteral(" 304$"))).size(),
                 exchanges - 1);

        const QStringList reached = origin.requests().mid(originBefore);
        qInfo("%d start-up exchanges through the edge in %lld ms after the first: %d requests at "
              "the origin",
              exchanges - 1, took, int(reached.size()));
        const qint64 lifetimesBegun = took / (documentMaxAge * 1000) + 1;
        QVERIFY2(reached.size() <= documents.size() * lifetimesBegun,
                 qPrintable(reached.join('\n')));
        QCOMPARE(reached.filter(QRegularExpression(QStringLiteral(" 304$"))), reached);
    }

    // The copy the edge kept of the old catalogue runs out a lifetime after the switch at the
    // latest; once the new one has been served, the old one never is again.
    void newCatalogueWithinItsLifetime()
    {
        // The edge's copy of the old catalogue has run out: the next request has it refreshed just
        // before the publish, so that it lasts as long past the switch as it can.
        const qint64 lifetime = documentMaxAge * 1000;
        QTest::qWait(int(lifetime) + 100);
        const QString url = edge.baseUrl() + documentPath(QStringLiteral("modlist"));
        const QByteArray old = catalogue.served(QStringLiteral("api/modlist.gz"));
        QCOMPARE(curlGet(url, {clientEncodings}).body, old);

        // Timed from before the publish, which switches the link as it ends: the old copy may
        // be served no longer than a lifetime from here.
        QElapsedTimer sincePublish;
        sincePublish.start();
        const QString failure = catalogue.publishNext();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(catalogue.report().contains(QStringLiteral("Updated: changing-mod 1 -> 2")),
                 qPrintable(catalogue.report().join('\n')));
        const QByteArray current = catalogue.served(QStringLiteral("api/modlist.gz"));
        QVERIFY(current != old);

        // Asked all along, but for a quiet while around the end of the lifetime: a copy served
        // past its lifetime, while the edge asks the origin again, shows at the first request
        // after.
        const qint64 quietFrom = lifetime - 500;
        const qint64 quietUntil = lifetime + 100;
        bool currentSeen = false;
        for (qint64 sent = sincePublish.elapsed(); sent < lifetime + 1000;
             sent = sincePublish.elapsed()) {
            if (sent >= quietFrom && sent < quietUntil) {
                QTest::qWait(int(quietUntil - sent));
                sent = sincePublish.elapsed();
            }
            const HttpAnswer answer = curlGet(url, {clientEncodings});
            QVERIFY2(answer.failure.isEmpty(), qPrintable(answer.failure));
            QCOMPARE(answer.status, 200);
            QTest::qWait(50);
            if (answer.body == current) {
                currentSeen = true;
                continue;
            }
            QVERIFY2(answer.body == old, "the edge served neither catalogue");
            QVERIFY2(
                !currentSeen,
                qPrintable(QStringLiteral("the old catalogue again, %1 ms after the publish began")
                               .arg(sent)));
            QVERIFY2(
                sent < lifetime,
                qPrintable(
                    QStringLiteral("the old catalogue %1 ms after the publish began").arg(sent)));
        }
        QVERIFY(currentSeen);
        QCOMPARE(curlGet(url).body, catalogue.served(QStringLiteral("api/modlist")));
        QCOMPARE(curlGet(url, {QStringLiteral("Accept-Encoding: br")}).body,
                 catalogue.served(QStringLiteral("api/modlist.br")));
    }

    // An archive keeps its address across versions: the edge asks the origin before each use, so
    // what it serves is what the origin's catalogue describes at that moment. A download already
    // under way ends with the archive it started with, whole.
    void archivesMatchTheCurrentCatalogue()
    {
        const QStringList ids {QStringLiteral("changing-mod"), QStringLiteral("steady-mod")};
        for (const QString &id : ids) {
            const HttpAnswer answer = curlGet(edge.baseUrl() + modPath(id), {clientEncodings});
            QCOMPARE(answer.status, 200);
            QCOMPARE(sha256(answer.body), catalogue.digestOf(id));
        }
        const QByteArray oldArchive = catalogue.served(QStringLiteral("mods/changing-mod"));

        const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
        QVERIFY2(!curl.isEmpty(), "curl is not installed (scripts/deps installs it)");
        const QString slowFile = work.filePath(QStringLiteral("slow-download"));
        QProcess slow;
        slow.start(curl,
                   curlGetArguments(edge.baseUrl() + modPath(ids[0]), {clientEncodings}, slowFile,
                                    {QStringLiteral("--limit-rate"), QStringLiteral("512k")}));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(slowFile).size() > 0, 10000);

        const QString failure = catalogue.publishNext();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(slow.state(), QProcess::Running);
        const int before = origin.requests().size();
        for (const QString &id : ids) {
            const HttpAnswer answer = curlGet(edge.baseUrl() + modPath(id), {clientEncodings});
            QCOMPARE(answer.status, 200);
            QCOMPARE(sha256(answer.body), catalogue.digestOf(id));
        }
        QVERIFY(catalogue.digestOf(ids[0]) != sha256(oldArchive));
        // The unchanged archive cost the origin a 304 only.
        QCOMPARE(origin.requests().mid(before).filter(QStringLiteral("id=steady-mod")),
                 QStringList {QStringLiteral("GET /api/download-mod?id=steady-mod 304")});

        QVERIFY(slow.waitForFinished(30000));
        QCOMPARE(slow.exitCode(), 0);
        QVERIFY2(readFile(slowFile) == oldArchive, "the slow download is not the old archive");
    }

    // The program resumes a broken download with Range and If-Range on the ETag it was given:
    // the edge answers the rest from the whole archive it keeps, and the origin never sees a
    // range. Once the archive changed, an If-Range on the old ETag gets the whole new one.
    void resumedDownloadEndsWithTheCataloguesArchive()
    {
        const Mod mod = catalogue.mod(QStringLiteral("changing-mod"));
        QVERIFY(!mod.sha256.isEmpty());
        const QString request = QStringLiteral("GET ") + modPath(mod.id);
        const int originBefore = origin.requests().size();
        const int edgeBefore = edge.requests().size();
        QTemporaryDir gameDirectory;
        GameContext game;
        game.gameDirectory = QDir(gameDirectory.path());
        QObject owner;

        // Cancelled as the first part of the archive arrives: Qt hands on no more than the
        // download's read buffer (1 MiB) at a time, less than the archive.
        auto *firstTry = new ModInstallJob(&owner, mod, game);
        firstTry->start();
        QNetworkReply *reply = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (reply = firstTry->findChild<QNetworkReply *>()); }));
        connect(reply, &QNetworkReply::readyRead, firstTry, &Job::cancel);
        QCOMPARE(waitForEnd(firstTry), JobResult::Cancelled);
        // Installed only once the whole file has the digest the catalogue gives.
        auto *secondTry = new ModInstallJob(&owner, mod, game);
        secondTry->start();
        QCOMPARE(waitForEnd(secondTry), JobResult::Succeeded);
        QTRY_COMPARE(edge.requests().mid(edgeBefore).filter(request).size(), 2);
        QCOMPARE(edge.requests().mid(edgeBefore).filter(request).last(),
                 request + QStringLiteral(" 206"));

        const QString url = edge.baseUrl() + modPath(mod.id);
        const QByteArray entityTag = curlGet(url, {clientEncodings}).header("ETag");
        QVERIFY(entityTag.startsWith('"'));
        const QString failure = catalogue.publishNext();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const HttpAnswer changed =
            curlGet(url,
                    {clientEncodings, QStringLiteral("Range: bytes=1000-"),
                     QStringLiteral("If-Range: ") + QString::fromLatin1(entityTag)});
        QCOMPARE(changed.status, 200);
        QCOMPARE(sha256(changed.body), catalogue.digestOf(mod.id));
        QVERIFY(changed.header("ETag") != entityTag);

        const QStringList reached = origin.requests().mid(originBefore);
        QVERIFY2(!reached.isEmpty() && reached.filter(QStringLiteral(" 206")).isEmpty(),
                 qPrintable(reached.join('\n')));
    }

private:
    QTemporaryDir work;
    LiveCatalogue catalogue {work.filePath(QStringLiteral("catalogue"))};
    LocalNginx origin {work.filePath(QStringLiteral("origin")), {documentMaxAge, true}};
    LocalEdge edge {work.filePath(QStringLiteral("edge"))};
};

VODAVI_CORE_TEST_MAIN(EdgeTest)
#include "tst_edge.moc"
