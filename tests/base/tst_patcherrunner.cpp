#include "TestData.h"
#include "TestMain.h"
#include "base/patcher/PatcherRunner.h"
#ifndef Q_OS_WIN
#include "WineForTests.h"
#endif

#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

const char *const failureMessage = "Velmora.exe is newer than this patch (caf\u00e9)";

// The path as the patcher sees it: on Windows its own, under Wine on the drive that maps "/".
QString patcherSidePath(const QString &path)
{
#ifdef Q_OS_WIN
    return path;
#else
    return QStringLiteral("Z:") + path;
#endif
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifndef Q_OS_WIN
bool writeScript(const QString &path, const QByteArray &command)
{
    QFile script(path);
    return script.open(QIODevice::WriteOnly) && script.write("#!/bin/sh\n" + command + '\n') > 0
        && script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

// PATH for one test, put back when it ends.
class PathOverride
{
public:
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
    QTemporaryDir root;
    QDir gameDirectory;
    QString tracePath;

    // Puts the fixture into an extraction directory as "patcher.dll".
    QString extractFixture(const QTemporaryDir &directory, const QString &fixture)
    {
        const QString library = directory.filePath(QStringLiteral("patcher.dll"));
        const QString source = testDataPath(QStringLiteral("patcher_") + fixture + ".dll");
        return QFile::copy(source, library) ? library : QString();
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

        gameDirectory.setPath(root.filePath(QStringLiteral("Kavra Spiel \u00c5g\u00e5rd")));
        QVERIFY(QDir().mkpath(gameDirectory.path()));
        tracePath = root.filePath(QStringLiteral("trace.txt"));
        qputenv("VODAVI_PATCHER_TRACE", QFile::encodeName(patcherSidePath(tracePath)));
    }

    void runsPatcher_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("withCompanion");
        QTest::addColumn<PatcherResult>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("trace");

        const QByteArray called = "load\ncall\nunload\n";
        const QString message = QString::fromUtf8(failureMessage);
        QTest::newRow("succeeds") << "writes_file" << false << PatcherResult::Succeeded << QString()
                                  << called;
        QTest::newRow("fails with its message")
            << "fails" << false << PatcherResult::Failed << message << called;
        QTest::newRow("reports 300 bytes: the whole buffer")
            << "length_300" << false << PatcherResult::Failed
            << message + QString(256 - message.size(), QLatin1Char('x')) << called;
        QTest::newRow("reports -5 bytes: nothing")
            << "length_negative" << false << PatcherResult::Failed << QString() << called;
        QTest::newRow("no Patch export") << "no_export" << false << PatcherResult::NoPatchExport
                                         << QString() << QByteArray("load\nunload\n");
        QTest::newRow("imports from its own directory")
            << "needs_companion" << true << PatcherResult::Succeeded << QString() << called;
    }

    void runsPatcher()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, withCompanion);
        QFETCH(PatcherResult, result);
        QFETCH(QString, text);
        QFETCH(QByteArray, trace);

        QTemporaryDir extracted;
        const QString library = extractFixture(extracted, fixture);
        QVERIFY(!library.isEmpty());
        if (withCompanion) {
            const QString companion = QStringLiteral("patcher_companion.dll");
            QVERIFY(QFile::copy(testDataPath(companion), extracted.filePath(companion)));
        }

        QString reason;
        QVERIFY2(runPatcher(library, gameDirectory, &reason) == result, qPrintable(reason));
        QCOMPARE(reason, text);
        QCOMPARE(takeTrace(), trace);
    }

    // The installation runs patchers off the window's thread, which goes on meanwhile.
    void patcherRunsOffTheWindowsThread()
    {
        QTemporaryDir extracted;
        const QString library = extractFixture(extracted, QStringLiteral("writes_file"));
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(0);

        std::atomic<bool> finished {false};
        PatcherResult result = PatcherResult::NotLoaded;
        QString reason;
        const std::unique_ptr<QThread> worker(QThread::create([&] {
            result = runPatcher(library, gameDirectory, &reason);
            finished = true;
        }));
        worker->start();
        const bool ended = QTest::qWaitFor([&] { return finished.load(); }, 60000);
        worker->wait();
        QVERIFY(ended);
        QVERIFY2(result == PatcherResult::Succeeded, qPrintable(reason));
        QCOMPARE(QString::fromUtf8(readFile(gameDirectory.filePath(QStringLiteral("patched.txt")))),
                 patcherSidePath(gameDirectory.path()));
        QVERIFY(ticks > 0);
        takeTrace();
    }

    void unloadableLibrary_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("not a library") << QString();
        QTest::newRow("dependency missing") << "needs_companion";
    }

    void unloadableLibrary()
    {
        QFETCH(QString, fixture);
        QTemporaryDir extracted;
        QString library = extracted.filePath(QStringLiteral("patcher.dll"));
        if (fixture.isEmpty()) {
            QFile text(library);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a library\n");
        } else {
            library = extractFixture(extracted, fixture);
        }

        QString reason;
        QVERIFY2(runPatcher(library, gameDirectory, &reason) == PatcherResult::NotLoaded,
                 qPrintable(reason));
        QVERIFY2(reason.startsWith(QStringLiteral("error ")), qPrintable(reason));
        QCOMPARE(takeTrace(), QByteArray());
    }

#ifndef Q_OS_WIN
    void withoutWineNothingLoads()
    {
        QTemporaryDir extracted;
        const QString library = extractFixture(extracted, QStringLiteral("writes_file"));
        const PathOverride path(extracted.path());

        QString reason;
        QCOMPARE(runPatcher(library, gameDirectory, &reason), PatcherResult::NotLoaded);
        QCOMPARE(reason, QStringLiteral("wine was not found in PATH"));
    }

    // Wine without its 32-bit part prints nothing and exits with status 0. That Wine cannot be had
    // beside the real one, so a script stands in for it, and records how it was started.
    void silentWineIsNoSuccess()
    {
        QTemporaryDir extracted;
        const QString library = extractFixture(extracted, QStringLiteral("writes_file"));
        const QString record = extracted.filePath(QStringLiteral("record.txt"));
        QVERIFY(writeScript(
            extracted.filePath(QStringLiteral("wine")),
            "printf '%s\\n' \"$@\" \"$WINEDEBUG\" \"$WINEDLLOVERRIDES\" \"$WINEPREFIX\" > '"
                + QFile::encodeName(record) + "'"));
        const PathOverride path(extracted.path());

        QString reason;
        QCOMPARE(runPatcher(library, gameDirectory, &reason), PatcherResult::NotLoaded);
        QVERIFY2(reason.startsWith(QStringLiteral("the patcher host printed no outcome")),
                 qPrintable(reason));
        const QStringList expected = {
            QCoreApplication::applicationDirPath() + QStringLiteral("/" VODAVI_PATCHER_HOST_NAME),
            patcherSidePath(library),
            patcherSidePath(gameDirectory.path()),
            QStringLiteral("-all"),
            QStringLiteral("mscoree,mshtml="),
            QFile::decodeName(qgetenv("WINEPREFIX")),
        };
        QCOMPARE(QString::fromUtf8(readFile(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 expected);
    }
#endif
};

VODAVI_CORE_TEST_MAIN(PatcherRunnerTest)
#include "tst_patcherrunner.moc"
