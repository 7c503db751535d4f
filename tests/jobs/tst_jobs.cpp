#include "TestArchive.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TlsTestServer.h"
#include "base/files/OwnFolder.h"
#include "base/records/InstalledVersions.h"
#include "jobs/ModInstallJob.h"
#include "jobs/UninstallJob.h"

#include <QCryptographicHash>
#include <QThread>

// The jobs without a window: what they report, in order, to whoever listens.
namespace {

QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Every report of a job as a line, and the totals its progress reached.
struct Reports
{
    QStringList lines;
    QList<qint64> progressTotals; // each total once, in the order they came
    bool reportedOnItsThread = true;
    bool finished = false;

    void follow(Job *job)
    {
        const auto note = [this](const QString &line) {
            reportedOnItsThread = reportedOnItsThread
                && QThread::currentThread() == QCoreApplication::instance()->thread();
            lines.append(line);
        };
        QObject::connect(job, &Job::statusLine, [note](const QString &line) { note(line); });
        QObject::connect(job, &Job::box, [note](const JobBox &box) {
            note(QStringLiteral("box %1: %2").arg(box.title, box.text));
        });
        QObject::connect(job, &Job::busy, [note] { note(QStringLiteral("busy")); });
        QObject::connect(job, &Job::idle, [note] { note(QStringLiteral("idle")); });
        QObject::connect(job, &Job::progress, [this](qint64 done, qint64 total) {
            if (total > 0 && done <= total && !progressTotals.contains(total))
                progressTotals.append(total);
        });
        QObject::connect(job, &Job::finished, [this] { finished = true; });
    }
};

} // namespace

class JobsTest : public QObject
{
    Q_OBJECT

private:
    TlsTestServer &server = apiTestServer();
    std::unique_ptr<QTemporaryDir> gameDirectory;

    GameContext game() const
    {
        GameContext context;
        context.gameDirectory = QDir(gameDirectory->path());
        return context;
    }

    // The game's files; our own folder holds the installation records.
    Tree gameFiles() const
    {
        Tree tree = readTree(gameDirectory->path());
        for (auto it = tree.begin(); it != tree.end();)
            it = isInOwnFolder(it.key()) ? tree.erase(it) : std::next(it);
        return tree;
    }

    Mod serve(const QString &id, const QByteArray &archive, const QString &digest = QString())
    {
        server.route(QStringLiteral("/api/download-mod?id=") + id, TestResponse::ok(archive));
        Mod mod;
        mod.id = id;
        mod.displayName = QStringLiteral("Harbour");
        mod.version = QStringLiteral("2.0");
        mod.sha256 = digest.isEmpty() ? sha256(archive) : digest;
        return mod;
    }

    void run(Job *job, Reports &reports, const std::function<void()> &start)
    {
        reports.follow(job);
        start();
        QVERIFY(QTest::qWaitFor([&] { return reports.finished; }, 20000));
    }

private slots:
    void init() { gameDirectory = std::make_unique<QTemporaryDir>(); }

    void installReportsEachPhase_data()
    {
        QTest::addColumn<TestEntries>("archive");
        QTest::addColumn<bool>("digestMatches");
        QTest::addColumn<QStringList>("lines");
        const QString downloading = QStringLiteral("Downloading \"\u2068Harbour\u2069\"...");
        const QString extracting = QStringLiteral("Extracting \"\u2068Harbour\u2069\"...");
        QTest::newRow("files, a delete list and notes")
            << TestEntries {TestEntry::file("maps/harbour.map", "harbour"),
                            TestEntry::file("readme.txt", "read me"),
                            TestEntry::file("DELETE", "old.map\n"),
                            TestEntry::file("NOTES", "Sail well.")}
            << true
            << QStringList {downloading,
                            QStringLiteral("busy"),
                            extracting,
                            QStringLiteral("Done."),
                            QStringLiteral("box Mod information: The mod has successfully "
                                           "installed. It has the following notes:\n\nSail "
                                           "well."),
                            QStringLiteral("idle")};
        QTest::newRow("digest differs")
            << TestEntries {TestEntry::file("readme.txt", "read me")} << false
            << QStringList {downloading, QStringLiteral("busy"),
                            QStringLiteral("ERROR: Downloaded data has incorrect hash."),
                            QStringLiteral("box Error: An error occurred downloading data. See "
                                           "the status bar for more information and try again "
                                           "later."),
                            QStringLiteral("idle")};
        QTest::newRow("nothing to install")
            << TestEntries {} << true
            << QStringList {downloading,
                            QStringLiteral("busy"),
                            extracting,
                            QStringLiteral("ERROR: Downloaded archive is empty. Report this as a "
                                           "bug."),
                            QStringLiteral("box Error: An error occurred installing the mod. "
                                           "See the status bar for more information and try "
                                           "again later."),
                            QStringLiteral("idle")};
    }

    // The order of the lines is the window's; the work between them ran on the pool, and its
    // progress reached the window's thread with the download's, the extraction's and the merge's
    // totals.
    void installReportsEachPhase()
    {
        QFETCH(TestEntries, archive);
        QFETCH(bool, digestMatches);
        QFETCH(QStringList, lines);
        QVERIFY(writeTree(gameDirectory->path(), {{QStringLiteral("old.map"), "old"}}));
        const QByteArray zip = zipOf(archive);
        const Mod mod = serve(QStringLiteral("harbour"), zip,
                              digestMatches ? QString() : QString(64, QLatin1Char('0')));

        QObject owner;
        auto *job = new ModInstallJob(&owner, mod, game());
        QSignalSpy installed(job, &ModInstallJob::modInstalled);
        Reports reports;
        run(job, reports, [job] { job->start(); });

        QCOMPARE(reports.lines, lines);
        QVERIFY(reports.reportedOnItsThread);
        const bool done = lines.contains(QStringLiteral("Done."));
        QCOMPARE(installed.count(), done ? 1 : 0);
        if (!done)
            return;
        QCOMPARE(installedVersion(mod.id), QStringLiteral("2.0"));
        const Tree files = gameFiles();
        QCOMPARE(files.value(QStringLiteral("maps/harbour.map")), QByteArray("harbour"));
        QVERIFY(!files.contains(QStringLiteral("old.map")));
        // The download counts the archive's bytes; the merge counts its steps.
        QCOMPARE(reports.progressTotals.first(), qint64(zip.size()));
        QVERIFY2(reports.progressTotals.size() >= 2, "no progress for the merge");
        QCOMPARE(reports.progressTotals.last(), qint64(3)); // maps/, harbour.map, readme.txt
    }

    void modsWithoutTheLoaderAskForIt()
    {
        QVERIFY(QDir(gameDirectory->path()).mkpath(QStringLiteral("mods")));
        const Mod mod =
            serve(QStringLiteral("needs-loader"), zipOf({TestEntry::file("mods/a.txt", "a")}));
        QObject owner;
        auto *job = new ModInstallJob(&owner, mod, game());
        QSignalSpy needed(job, &ModInstallJob::modLoaderNeeded);
        Reports reports;
        run(job, reports, [job] { job->start(); });
        QCOMPARE(needed.count(), 1);
        QCOMPARE(reports.lines.last(), QStringLiteral("idle"));
    }

    void uninstallGivesTheGameBack()
    {
        const Tree before = gameFiles();
        const Mod mod = serve(QStringLiteral("back"), zipOf({TestEntry::file("back.txt", "b")}));
        QObject owner;
        Reports installing;
        auto *install = new ModInstallJob(&owner, mod, game());
        run(install, installing, [install] { install->start(); });
        QVERIFY(installing.lines.contains(QStringLiteral("Done.")));

        auto *uninstall = new UninstallJob(&owner, mod, QDir(gameDirectory->path()));
        QSignalSpy uninstalled(uninstall, &UninstallJob::modUninstalled);
        Reports reports;
        run(uninstall, reports, [uninstall] { uninstall->start(); });
        QCOMPARE(reports.lines,
                 (QStringList {QStringLiteral("busy"),
                               QStringLiteral("Uninstalling \"\u2068Harbour\u2069\"..."),
                               QStringLiteral("Done."), QStringLiteral("idle")}));
        QCOMPARE(uninstalled.count(), 1);
        QVERIFY(installedVersion(mod.id).isNull());
        QCOMPARE(gameFiles(), before);
    }
};

VODAVI_CORE_TEST_MAIN(JobsTest)
#include "tst_jobs.moc"
