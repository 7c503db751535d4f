/*
 * Runs patcher libraries from the test data for real, directly on Windows and elsewhere under Wine
 * set up by prepareWineForTests. Each test checks the result, the reason and a trace file. The
 * trace file's path is passed through VODAVI_PATCHER_TRACE, and the fixtures write load, call and
 * unload lines to it, so takeTrace shows which steps happened. Tests cover runPatcher on bytes,
 * runPatcherLibrary on a file in place, the verified patcher stage with its status lines, and
 * running off the main thread. Outside Windows they also cover a missing wine and a silent one.
 */
#include "TestData.h"
#include "TestMain.h"
#include "base/patcher/PatcherRunner.h"
#include "jobs/OffThread.h"
#include "jobs/PatcherStage.h"
#ifndef Q_OS_WIN
#include "WineForTests.h"
#endif

#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// The text the failing fixture reports; its non-ASCII letter checks that the message arrives
// intact.
const char *const failureMessage = "Velmora.exe is newer than this patch (caf\u00e9)";

// The path as the patcher sees it: on Windows its own, under Wine on the drive that maps "/".
QString patcherSidePath(const QString &path)
{
#ifdef Q_OS_WIN
    return path;
#else
    // For example, /tmp/t/trace.txt becomes Z:/tmp/t/trace.txt.
    return QStringLiteral("Z:") + path;
#endif
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which the trace comparisons take as no trace
    // written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fixturePath(const QString &fixture)
{
    return testDataPath(QStringLiteral("patcher_") + fixture + QStringLiteral(".dll"));
}

QByteArray fixtureImage(const QString &fixture)
{
    return readFile(fixturePath(fixture));
}

#ifndef Q_OS_WIN
bool writeScript(const QString &path, const QByteArray &command)
{
    QFile script(path);
    // Every step must succeed; the owner-execute bit is added so a lookup through PATH can run the
    // script.
    return script.open(QIODevice::WriteOnly) && script.write("#!/bin/sh\n" + command + '\n') > 0
        && script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

// PATH for one test, put back when it ends.
class PathOverride
{
public:
    // The old value is read before it is replaced, so the destructor can restore it.
    explicit PathOverride(const QString &path) : saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(path));
    }
    ~PathOverride() { qputenv("PATH", saved); }

private:
    QByteArray saved;
};
#endif

} // namespace

Q_DECLARE_METATYPE(PatcherResult)

class PatcherRunnerTest : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test case and holds the Wine setup, the game directory and the trace
    // file.
    QTemporaryDir root;
    QDir gameDirectory;
    QString tracePath;

    // Puts the fixture into an extraction directory as "patcher.dll", the library it imports beside
    // it as the archive of a mod would.
    QString extractFixture(const QTemporaryDir &directory, const QString &fixture)
    {
        const QString library = directory.filePath(QStringLiteral("patcher.dll"));
        const QString companion = QStringLiteral("patcher_companion.dll");
        return QFile::copy(fixturePath(fixture), library)
                && QFile::copy(testDataPath(companion), directory.filePath(companion))
            ? library
            : QString();
    }

    QByteArray takeTrace()
    {
        const QByteArray trace = readFile(tracePath);
        QFile::remove(tracePath);
        return trace;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
#ifndef Q_OS_WIN
        const QString missing = prepareWineForTests(root.path());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
#endif

        // The game directory's name has spaces and non-ASCII letters, so the path must survive
        // being handed to the patcher.
        gameDirectory.setPath(root.filePath(QStringLiteral("Kavra Spiel \u00c5g\u00e5rd")));
        QVERIFY(QDir().mkpath(gameDirectory.path()));
        tracePath = root.filePath(QStringLiteral("trace.txt"));
        // Set once for all tests, in the form the patcher sees paths.
        qputenv("VODAVI_PATCHER_TRACE", QFile::encodeName(patcherSidePath(tracePath)));
    }

    void init()
    {
        // Each test starts without a trace, so a leftover from an earlier test cannot pass as this
        // one's.
        QFile::remove(tracePath);
    }

    void runsPatcher_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<PatcherResult>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("trace");

        // A patcher that is loaded, has its Patch export called and is unloaded leaves these three
        // lines.
        const QByteArray called = "load\ncall\nunload\n";
        const QString message = QString::fromUtf8(failureMessage);
        QTest::newRow("succeeds") << "writes_file" << PatcherResult::Succeeded << QString()
                                  << called;
        QTest::newRow("fails with its message")
            << "fails" << PatcherResult::Failed << message << called;
        // The fixture claims 300 bytes, but the reason is capped at a 256-byte buffer that the
        // fixture fills past its message with 'x'. The expected text is therefore the message
        // padded with x to 256 characters.
        QTest::newRow("reports 300 bytes: the whole buffer")
            << "length_300" << PatcherResult::Failed
            << message + QString(256 - message.size(), QLatin1Char('x')) << called;
        // A negative length gives an empty reason, while the result stays Failed.
        QTest::newRow("reports -5 bytes: nothing")
            << "length_negative" << PatcherResult::Failed << QString() << called;
        // Without the export the library is still loaded and unloaded, but nothing is called.
        QTest::newRow("no Patch export") << "no_export" << PatcherResult::NoPatchExport << QString()
                                         << QByteArray("load\nunload\n");
    }

    void runsPatcher()
    {
        QFETCH(QString, fixture);
        QFETCH(PatcherResult, result);
        QFETCH(QString, text);
        QFETCH(QByteArray, trace);

        QString reason;
        // reason is printed if the result differs.
        QVERIFY2(runPatcher(fixtureImage(fixture), gameDirectory, &reason) == result,
                 qPrintable(reason));
        QCOMPARE(reason, text);
        QCOMPARE(takeTrace(), trace);
    }

    // The installation runs patchers off the window's thread, which goes on meanwhile.
    void patcherRunsOffTheWindowsThread()
    {
        const QByteArray image = fixtureImage(QStringLiteral("writes_file"));
        int ticks = 0;
        // A zero-interval timer fires on each pass of the event loop, and qWaitFor keeps
        // processing events while it waits. ticks therefore grows only if the main thread stays
        // free while the worker runs the patcher.
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(0);

        // finished is atomic because the worker writes it while this thread polls it; result and
        // reason are read only after wait() has joined the worker.
        std::atomic<bool> finished {false};
        PatcherResult result = PatcherResult::NotLoaded;
        QString reason;
        const std::unique_ptr<QThread> worker(QThread::create([&] {
            result = runPatcher(image, gameDirectory, &reason);
            finished = true;
        }));
        worker->start();
        const bool ended = QTest::qWaitFor([&] { return finished.load(); }, 60000);
        // wait() joins the thread even if the 60-second wait ran out, so the worker never outlives
        // the locals it captured.
        worker->wait();
        QVERIFY(ended);
        QVERIFY2(result == PatcherResult::Succeeded, qPrintable(reason));
        QCOMPARE(QString::fromUtf8(readFile(gameDirectory.filePath(QStringLiteral("patched.txt")))),
                 patcherSidePath(gameDirectory.path()));
        QVERIFY(ticks > 0);
        // The trace is cleared here, not checked.
        takeTrace();
    }

    void unloadableLibrary_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("trace");
        // A file that is not a library, and one whose dependency is missing, both fail before any
        // patcher code runs, so nothing is traced.
        QTest::newRow("not a library") << QByteArray("not a library\n") << QByteArray();
        QTest::newRow("dependency missing")
            << fixtureImage(QStringLiteral("needs_companion")) << QByteArray();
        // A DllMain that refuses still traces load and unload.
        QTest::newRow("DllMain refuses")
            << fixtureImage(QStringLiteral("refuses_attach")) << QByteArray("load\nunload\n");
    }

    void unloadableLibrary()
    {
        QFETCH(QByteArray, image);
        QFETCH(QByteArray, trace);

        QString reason;
        QVERIFY2(runPatcher(image, gameDirectory, &reason) == PatcherResult::NotLoaded,
                 qPrintable(reason));
        // A load failure is reported as a reason beginning "error ".
        QVERIFY2(reason.startsWith(QStringLiteral("error ")), qPrintable(reason));
        QCOMPARE(takeTrace(), trace);
    }

    // A signed patcher that imports a library of its own never gets it from beside itself in the
    // archive, where no signature covers it: neither its private copy, which has nothing beside it,
    // nor the loader on its own, which searches the system directory alone, takes it.
    void takesNoLibraryFromBesideIt_data()
    {
        QTest::addColumn<bool>("inPlace");
        // runPatcher is given the bytes and runs a private copy of them; runPatcherLibrary loads
        // the file where it lies, with the companion beside it.
        QTest::newRow("the verified bytes, from a private copy") << false;
        QTest::newRow("the loader on its own, beside the library") << true;
    }

    void takesNoLibraryFromBesideIt()
    {
        QFETCH(bool, inPlace);
        QTemporaryDir extracted;
        const QString library = extractFixture(extracted, QStringLiteral("needs_companion_mod"));
        QVERIFY(!library.isEmpty());

        QString reason;
        const PatcherResult result = inPlace
            ? runPatcherLibrary(library, gameDirectory, &reason)
            : runPatcher(readFile(library), gameDirectory, &reason);
        QVERIFY2(result == PatcherResult::NotLoaded, qPrintable(reason));
        // An empty trace shows the library never got as far as loading.
        QCOMPARE(takeTrace(), QByteArray());
    }

    // The installation's patcher stage: what it shows, whether it started the patcher, what ran.
    void patcherStage_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QByteArray>("trace");

        // The stage shows that it is verifying, then either that it is applying or an error. It
        // starts the patcher only when the signature and the import check both pass.
        const QString verifying = QStringLiteral("Verifying patcher in \"Night Market\"...");
        const QString applying = QStringLiteral("Applying \"Night Market\"...");
        QTest::newRow("signed, system libraries only: run")
            << "writes_file_mod" << true << QStringList {verifying, applying} << true
            << QByteArray("load\ncall\nunload\n");
        QTest::newRow("signed, importing the library beside it: refused, naming it")
            << "needs_companion_mod" << false
            << QStringList {verifying,
                            QStringLiteral("ERROR: Patcher loads \"patcher_companion.dll\", which "
                                           "is not a system library.")}
            << false << QByteArray();
        // A fixture signed with another certificate fails verification, so only the general error
        // is shown.
        QTest::newRow("signed with another certificate: refused")
            << "writes_file_other" << false
            << QStringList {verifying, QStringLiteral("ERROR: Failed to verify patcher.")} << false
            << QByteArray();
    }

    void patcherStage()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, lines);
        QFETCH(bool, started);
        QFETCH(QByteArray, trace);
        QTemporaryDir extracted;
        const QString library = extractFixture(extracted, fixture);
        QVERIFY(!library.isEmpty());

        // Each line the report sends comes out through the relay's statusLine signal and is
        // collected in shown.
        WorkRelay relay;
        QStringList shown;
        connect(&relay, &WorkRelay::statusLine, [&shown](const QString &line) { shown << line; });
        WorkReport report(&relay);
        Mod mod;
        mod.id = QStringLiteral("night-market");
        mod.displayName = QStringLiteral("Night Market");
        bool ranPatcher = false;
        // ranPatcher tells whether the patcher was actually started, apart from whether the stage
        // succeeded.
        QCOMPARE(runVerifiedPatcher(mod, library, gameDirectory, &ranPatcher, report), succeeds);
        QCOMPARE(shown, lines);
        QCOMPARE(ranPatcher, started);
        QCOMPARE(takeTrace(), trace);
    }

#ifndef Q_OS_WIN
    void withoutWineNothingLoads()
    {
        QTemporaryDir empty;
        // PATH holds only an empty directory, so no wine can be found.
        const PathOverride path(empty.path());

        QString reason;
        QCOMPARE(runPatcher(fixtureImage(QStringLiteral("writes_file")), gameDirectory, &reason),
                 PatcherResult::NotLoaded);
        QCOMPARE(reason, QStringLiteral("wine was not found in PATH"));
    }

    // Wine without its 32-bit part prints nothing and exits with status 0. That Wine cannot be had
    // beside the real one, so a script stands in for it, and records how it was started.
    void silentWineIsNoSuccess()
    {
        QTemporaryDir extracted;
        const QString library = extractFixture(extracted, QStringLiteral("writes_file"));
        const QString record = extracted.filePath(QStringLiteral("record.txt"));
        // The script writes its arguments and three Wine environment variables, one per line, to
        // the record file, then exits with status 0 without printing anything.
        QVERIFY(writeScript(
            extracted.filePath(QStringLiteral("wine")),
            "printf '%s\\n' \"$@\" \"$WINEDEBUG\" \"$WINEDLLOVERRIDES\" \"$WINEPREFIX\" > '"
                + QFile::encodeName(record) + "'"));
        const PathOverride path(extracted.path());

        QString reason;
        QCOMPARE(runPatcherLibrary(library, gameDirectory, &reason), PatcherResult::NotLoaded);
        // A zero exit status alone is not taken as success: the host must also print an outcome.
        QVERIFY2(reason.startsWith(QStringLiteral("the patcher host printed no outcome")),
                 qPrintable(reason));
        // Expected are the host beside the test program, then the library and game paths in Wine's
        // form. WINEDEBUG must be -all, and WINEDLLOVERRIDES must disable mscoree and mshtml. The
        // prefix must be passed on unchanged.
        const QStringList expected = {
            QCoreApplication::applicationDirPath() + QStringLiteral("/" VODAVI_PATCHER_HOST_NAME),
            patcherSidePath(library),
            patcherSidePath(gameDirectory.path()),
            QStringLiteral("-all"),
            QStringLiteral("mscoree,mshtml="),
            QFile::decodeName(qgetenv("WINEPREFIX")),
        };
        // SkipEmptyParts drops the empty piece after the final line break.
        QCOMPARE(QString::fromUtf8(readFile(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 expected);
    }
#endif
};

VODAVI_CORE_TEST_MAIN(PatcherRunnerTest)
#include "tst_patcherrunner.moc"
