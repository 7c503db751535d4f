/*
 * Tests the mod install and uninstall jobs without a window, serving archives from a local TLS
 * test server into a fresh temporary game directory for every test. Reports connects to a job's
 * signals before it starts. It turns each status line, box, busy and idle signal into a line of
 * text, collects the progress totals, and closes every box one event-loop turn later. The run
 * helper then waits up to twenty seconds for finished. The tests check the exact line order, that
 * reports arrive on the application thread, the game's files and installation record afterwards,
 * and how kept partial downloads are resumed, refused and cleaned up.
 */
#include "RecordedInstall.h"
#include "TestArchive.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TlsTestServer.h"
#include "base/records/InstalledVersions.h"
#include "jobs/ModInstallJob.h"
#include "jobs/UninstallJob.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

// The jobs without a window: what they report, in order, to whoever listens.
namespace {

QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Every report of a job as a line, and the totals its progress reached.
struct Reports
{
    // Each entry is a status line, "box title: text", "busy", "idle" or "idle with a box open", in
    // the order the signals arrived.
    QStringList lines;
    QList<qint64> progressTotals; // each total once, in the order they came
    // Stays true only if every report arrived on the application's main thread; a single report
    // from elsewhere makes it false for good.
    bool reportedOnItsThread = true;
    bool finished = false;
    JobResult result = JobResult::Failed;
    int boxesOpen = 0;

    // Must be called before the job starts; a signal emitted before the connection is made is not
    // recorded.
    void follow(Job *job)
    {
        const auto note = [this](const QString &line) {
            reportedOnItsThread = reportedOnItsThread
                && QThread::currentThread() == QCoreApplication::instance()->thread();
            lines.append(line);
        };
        QObject::connect(job, &Job::statusLine, [note](const QString &line) { note(line); });
        // Closed a turn later, as a player would: the job waits for it.
        QObject::connect(job, &Job::box,
                         [this, note](const JobBox &box, const JobBoxClosed &closed) {
                             note(QStringLiteral("box %1: %2").arg(box.title, box.text));
                             // Counts boxes shown but not yet closed, so an idle signal that
                             // arrives while the job still waits on a box shows up in the lines.
                             ++boxesOpen;
                             // Closing on a zero-length timer returns control to the job before
                             // the box is closed, as a player would.
                             QTimer::singleShot(0, [this, closed] {
                                 --boxesOpen;
                                 closed();
                             });
                         });
        QObject::connect(job, &Job::busy, [note] { note(QStringLiteral("busy")); });
        QObject::connect(job, &Job::idle, [this, note] {
            note(boxesOpen > 0 ? QStringLiteral("idle with a box open") : QStringLiteral("idle"));
        });
        QObject::connect(job, &Job::progress, [this](qint64 done, qint64 total) {
            // Keeps each positive total once, in first-seen order, and ignores reports whose done
            // exceeds total. For example, a download total of 2400 followed by a merge total of 3
            // gives [2400, 3].
            if (total > 0 && done <= total && !progressTotals.contains(total))
                progressTotals.append(total);
        });
        QObject::connect(job, &Job::finished, [this](JobResult ended) {
            finished = true;
            result = ended;
        });
    }
};

} // namespace

class JobsTest : public QObject
{
    Q_OBJECT

private:
    // One server serves every test; routes are replaced per mod id, and clearRequests forgets
    // earlier requests where a test counts them.
    TlsTestServer &server = apiTestServer();
    // Replaced before every test function and data row, so no test sees another's game files.
    std::unique_ptr<QTemporaryDir> gameDirectory;

    GameContext game() const
    {
        GameContext context;
        context.gameDirectory = QDir(gameDirectory->path());
        return context;
    }

    // The game's files; our own folder holds the installation records.
    Tree gameFiles() const { return gameFilesOf(gameDirectory->path()); }

    // Routes the id to a plain 200 answer with the archive. The returned mod carries the archive's
    // own SHA-256 unless a digest is given.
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

    // Follows before starting, then waits up to 20 seconds for finished; a timeout fails the test.
    void run(Job *job, Reports &reports, const std::function<void()> &start)
    {
        reports.follow(job);
        start();
        QVERIFY(QTest::qWaitFor([&] { return reports.finished; }, 20000));
    }

private slots:
    void initTestCase()
    {
        // A stalled transfer fails after a second instead of the player's half minute.
        qputenv("KAVRA_VODAVI_STALL_SECONDS", "1");
    }

    // Starts each test and row with a new, empty game directory.
    void init() { gameDirectory = std::make_unique<QTemporaryDir>(); }

    void installReportsEachPhase_data()
    {
        QTest::addColumn<TestEntries>("archive");
        QTest::addColumn<bool>("digestMatches");
        QTest::addColumn<QStringList>("lines");
        const QString downloading = QStringLiteral("Downloading \"Harbour\"...");
        const QString extracting = QStringLiteral("Extracting \"Harbour\"...");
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
        // Notes of 64 KiB plus one character are cut to 64 KiB minus one characters followed by a
        // single ellipsis.
        QTest::newRow("notes beyond their bound")
            << TestEntries {TestEntry::file("maps/harbour.map", "harbour"),
                            TestEntry::file("readme.txt", "read me"),
                            TestEntry::file("DELETE", "old.map\n"),
                            TestEntry::file("NOTES", QByteArray(64 * 1024 + 1, 'n'))}
            << true
            << QStringList {downloading,
                            QStringLiteral("busy"),
                            extracting,
                            QStringLiteral("Done."),
                            QStringLiteral("box Mod information: The mod has successfully "
                                           "installed. It has the following notes:\n\n")
                                + QString(64 * 1024 - 1, QLatin1Char('n')) + QChar(0x2026),
                            QStringLiteral("idle")};
        // The digest does not match the archive, so the job fails before any extraction.
        QTest::newRow("digest differs")
            << TestEntries {TestEntry::file("readme.txt", "read me")} << false
            << QStringList {downloading, QStringLiteral("busy"),
                            QStringLiteral("ERROR: Downloaded data has incorrect hash."),
                            QStringLiteral("box Error: An error occurred downloading data. See "
                                           "the status bar for more information and try again "
                                           "later."),
                            QStringLiteral("idle")};
        // An empty archive gets through the download and fails during extraction.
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
        // Gives the archive's delete list a file to remove; the success rows check that it is
        // gone.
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
        // Only successful rows contain "Done."; the failing rows stop after checking that
        // modInstalled was not emitted.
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
        // A mods folder in the game, with no loader alongside it, makes this archive's mods/ file
        // ask for one. The job emits modLoaderNeeded once and still ends idle.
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
        // Unlike installation, uninstalling reports busy before its status line, and it shows no
        // box.
        QCOMPARE(
            reports.lines,
            (QStringList {QStringLiteral("busy"), QStringLiteral("Uninstalling \"Harbour\"..."),
                          QStringLiteral("Done."), QStringLiteral("idle")}));
        QCOMPARE(uninstalled.count(), 1);
        QVERIFY(installedVersion(mod.id).isNull());
        // The tree taken before installation must match exactly, and the installation record must
        // be gone.
        QCOMPARE(gameFiles(), before);
    }

    // A download that broke off keeps what arrived: the next Install asks only for the rest, unless
    // the server has another body now or the catalogue another digest.
    void brokenDownloadResumes_data()
    {
        QTest::addColumn<QByteArray>("secondTag");
        QTest::addColumn<bool>("digestChanged");
        QTest::newRow("same body") << QByteArray("\"v1\"") << false;
        QTest::newRow("the server's body changed") << QByteArray("\"v2\"") << false;
        QTest::newRow("the catalogue's digest changed") << QByteArray("\"v1\"") << true;
    }

    void brokenDownloadResumes()
    {
        QFETCH(QByteArray, secondTag);
        QFETCH(bool, digestChanged);
        // Seeded random bytes give an archive large enough to split mid-transfer, and the same
        // seed rebuilds the same archive for the second try.
        const auto noiseArchive = [](quint32 seed) {
            QByteArray noise(256 * 1024, Qt::Uninitialized);
            QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                             noise.size() / 4);
            return qMakePair(noise, zipOf({TestEntry::file("maps/noise.bin", noise)}));
        };
        const auto first = noiseArchive(7);
        const qint64 half = first.second.size() / 2;
        // The server stops answering half way; the transfer times out.
        TestResponse cut = TestResponse::ok(first.second);
        cut.entityTag = "\"v1\"";
        // The server stops sending after half the archive; with the stall limit set to one second,
        // the first try fails.
        cut.holdAfter = half;
        server.route(QStringLiteral("/api/download-mod?id=resumed"), cut);
        QObject owner;
        Reports broken;
        auto *firstTry =
            new ModInstallJob(&owner, serve(QStringLiteral("resumed"), first.second), game());
        // serve routed a plain answer, so the cut answer is routed again afterwards; in the other
        // order the first try would not break.
        server.route(QStringLiteral("/api/download-mod?id=resumed"), cut);
        run(firstTry, broken, [firstTry] { firstTry->start(); });
        QCOMPARE(broken.result, JobResult::Failed);

        // A changed digest comes with a different archive, built from another seed.
        const auto second = digestChanged ? noiseArchive(8) : first;
        const Mod mod = serve(QStringLiteral("resumed"), second.second);
        TestResponse whole = TestResponse::ok(second.second);
        whole.entityTag = secondTag;
        server.route(QStringLiteral("/api/download-mod?id=resumed"), whole);
        server.clearRequests();
        Reports again;
        auto *secondTry = new ModInstallJob(&owner, mod, game());
        run(secondTry, again, [secondTry] { secondTry->start(); });

        QCOMPARE(again.result, JobResult::Succeeded);
        QVERIFY(gameFiles().value(QStringLiteral("maps/noise.bin")) == second.first);
        // A range header resuming at the half is expected whenever the digest is unchanged, even
        // when the server's entity tag changed. With a new digest, no range is sent.
        QCOMPARE(server.headerOfRequests("range").value(0),
                 digestChanged ? QByteArray() : "bytes=" + QByteArray::number(half) + '-');
        // Even a resumed download reports the whole archive's size as its first total.
        QCOMPARE(again.progressTotals.first(), qint64(second.second.size()));
        // Nothing of either try is left once the mod is in.
        QTRY_VERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                         + QStringLiteral("/partial-downloads"))
                        .isEmpty());
    }

    // What a broken-off try kept is ours alone: a link in its place is not written through, a
    // validator that would add a header is not sent, and an answer refused for what it is leaves
    // nothing behind for a server to hold the disk with. A try that broke off after the last byte
    // kept the whole archive: the server has nothing more to send, and its digest says so.
    void keptPartsAreUsedOnlyWhenSound_data()
    {
        QTest::addColumn<QString>("tampering");
        QTest::addColumn<bool>("secondTrySucceeds");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("partial file replaced by a link") << QStringLiteral("link") << true << false;
        QTest::newRow("partial file replaced by a FIFO") << QStringLiteral("fifo") << true << false;
        QTest::newRow("validator with a line break")
            << QStringLiteral("validator") << true << false;
        QTest::newRow("answer of another part") << QStringLiteral("other part") << false << true;
        QTest::newRow("whole archive kept") << QStringLiteral("whole") << true << true;
    }

    void keptPartsAreUsedOnlyWhenSound()
    {
        QFETCH(QString, tampering);
        QFETCH(bool, secondTrySucceeds);
        QFETCH(bool, resumed);
        const QByteArray zip =
            zipOf({TestEntry::file("maps/kept.map", QByteArray(64 * 1024, 'k'))});
        TestResponse cut = TestResponse::ok(zip);
        cut.entityTag = "\"v1\"";
        // Breaks off at half the archive, the same way as in brokenDownloadResumes.
        cut.holdAfter = zip.size() / 2;
        const Mod mod = serve(QStringLiteral("kept"), zip);
        server.route(QStringLiteral("/api/download-mod?id=kept"), cut);
        QObject owner;
        Reports broken;
        auto *firstTry = new ModInstallJob(&owner, mod, game());
        run(firstTry, broken, [firstTry] { firstTry->start(); });
        // Lets the held first response go, so the server is not left waiting on it.
        server.releaseHeld();
        const QDir partials(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            + QStringLiteral("/partial-downloads"));
        const QStringList kept = partials.entryList({QStringLiteral("*.part")}, QDir::Files);
        // The broken try must leave exactly one .part file for the tampering below to target.
        QCOMPARE(kept.size(), 1);
        const QString part = partials.filePath(kept.first());

        QTemporaryDir outside;
        const QString victim = outside.filePath(QStringLiteral("victim"));
        QVERIFY(writeTree(outside.path(), {{QStringLiteral("victim"), "not ours"}}));
        TestResponse second = TestResponse::ok(zip);
        second.entityTag = "\"v1\"";
        if (tampering == QLatin1String("link")) {
            // The kept part becomes a symbolic link to a file outside; the victim's content is
            // checked afterwards.
            QVERIFY(QFile::remove(part) && QFile::link(victim, part));
        } else if (tampering == QLatin1String("fifo")) {
            QVERIFY(QFile::remove(part));
            QCOMPARE(::mkfifo(QFile::encodeName(part).constData(), 0600), 0);
        } else if (tampering == QLatin1String("validator")) {
            QFile validator(part + QStringLiteral(".validator"));
            QVERIFY(validator.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // A kept entity tag with a CRLF and an extra header line; the checks below require
            // that no X-Injected header reaches the server.
            validator.write("\"v1\"\r\nX-Injected: yes");
        } else if (tampering == QLatin1String("whole")) {
            // As if the rest had arrived before the server fell silent.
            QFile partial(part);
            QVERIFY(partial.open(QIODevice::Append));
            partial.write(zip.mid(partial.size()));
            // A 416 with no body says there is nothing left to send; the kept part then has to
            // pass the digest check on its own.
            second = TestResponse::ok(QByteArray());
            second.status = 416;
        } else {
            // A 206 whose Content-Range starts at byte 5 and claims a 100-byte total, which does
            // not match what was kept. The range was still sent, but the try fails.
            second = TestResponse::ok(zip.mid(5));
            second.status = 206;
            second.headers = {{"Content-Range", "bytes 5-99/100"}};
        }
        server.route(QStringLiteral("/api/download-mod?id=kept"), second);
        server.clearRequests();
        Reports again;
        auto *secondTry = new ModInstallJob(&owner, mod, game());
        run(secondTry, again, [secondTry] { secondTry->start(); });

        QCOMPARE(again.result, secondTrySucceeds ? JobResult::Succeeded : JobResult::Failed);
        QCOMPARE(readTree(outside.path()).value(QStringLiteral("victim")), QByteArray("not ours"));
        QVERIFY(server.headerOfRequests("x-injected").value(0).isEmpty());
        QCOMPARE(server.headerOfRequests("range").value(0).isEmpty(), !resumed);
        if (secondTrySucceeds) {
            QCOMPARE(gameFiles().value(QStringLiteral("maps/kept.map")),
                     QByteArray(64 * 1024, 'k'));
        }
        // QDir::System also lists FIFOs and broken symbolic links, so no kind of leftover can hide
        // from this check.
        QTRY_VERIFY(partials.entryList(QDir::Files | QDir::System).isEmpty());
    }

    // A Cancel at any phase of a mod's first installation leaves the game byte for byte as it was
    // and says so: the download and the extraction stop at once, the merge and the delete list
    // after the file at hand, and what they did is taken back through the record.
    void cancelLeavesTheGameAsItWas_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("download") << QStringLiteral("download");
        QTest::newRow("extraction") << QStringLiteral("extraction");
        QTest::newRow("merge") << QStringLiteral("merge");
        QTest::newRow("delete list") << QStringLiteral("delete list");
    }

    void cancelLeavesTheGameAsItWas()
    {
        QFETCH(QString, phase);
        // game.pak is overwritten by the mod and old.map is on its delete list, so a rollback has
        // both a replaced file and a deleted file to restore.
        const Tree original {{QStringLiteral("game.pak"), "original"},
                             {QStringLiteral("old.map"), "old"}};
        TestEntries entries {TestEntry::file("game.pak", "modded"),
                             TestEntry::file("DELETE", "old.map\n")};
        // Two hundred map files make the merge long enough to cancel part way through.
        for (int i = 0; i < 200; ++i)
            entries.append(TestEntry::file(QStringLiteral("maps/%1.map").arg(i).toUtf8(), "map"));
        QVERIFY(writeTree(gameDirectory->path(), original));
        const Tree before = gameFiles();
        const QByteArray zip = zipOf(entries);
        const Mod mod = serve(QStringLiteral("cancelled"), zip);
        if (phase == QLatin1String("download")) {
            TestResponse held = TestResponse::ok(zip);
            held.holdAfter = zip.size() / 2;
            server.route(QStringLiteral("/api/download-mod?id=cancelled"), held);
        }
        server.clearRequests();
        QObject owner;
        auto *job = new ModInstallJob(&owner, mod, game());
        Reports reports;
        reports.follow(job);
        // Using the job as the connection's context ties these handlers to the job's lifetime.
        // Extraction is cancelled on its "Extract…" line and the delete list on "Done.".
        connect(job, &Job::statusLine, job, [job, phase](const QString &line) {
            if ((phase == QLatin1String("extraction") && line.startsWith(QStringLiteral("Extract")))
                || (phase == QLatin1String("delete list") && line == QLatin1String("Done.")))
                job->cancel();
        });
        // The merge's steps: the files and the "maps" folder.
        connect(job, &Job::progress, job, [job, phase](qint64, qint64 total) {
            // Two hundred maps plus game.pak plus the maps folder give the merge total of 202; the
            // delete list is not counted as a step.
            if (phase == QLatin1String("merge") && total == 202)
                job->cancel();
        });
        job->start();
        if (phase == QLatin1String("download")) {
            // Cancels only after the request has reached the server, which by then is holding back
            // the second half.
            QVERIFY(server.waitForRequests(1));
            job->cancel();
        }
        QVERIFY(QTest::qWaitFor([&] { return reports.finished; }, 20000));
        // Releases the held response after the job has finished, so the server is not left stuck
        // for later tests.
        server.releaseHeld();

        QCOMPARE(reports.result, JobResult::Cancelled);
        // Whatever came before, the last two lines must be the cancellation message and idle.
        QCOMPARE(reports.lines.mid(reports.lines.size() - 2),
                 (QStringList {QStringLiteral("Cancelled installing ") + quotedName(mod)
                                   + QStringLiteral("."),
                               QStringLiteral("idle")}));
        QCOMPARE(gameFiles(), before);
        QVERIFY(installedVersion(mod.id).isNull());
    }
};

VODAVI_CORE_TEST_MAIN(JobsTest)
#include "tst_jobs.moc"
