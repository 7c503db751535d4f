/*
 * Starts the built binary under an Xvfb session and drives it by window titles. In the first test,
 * pressing Escape at the installation directory prompt must end the program normally with code 0,
 * and no main window may appear at any time. In the second, a named pipe at the settings path must
 * not keep the prompt from appearing. The program's output is forwarded to the test's own output.
 */
#include "TestData.h"
#include "TestMain.h"
#include "XvfbSession.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

// The real binary in its own process: only there can a clean exit be told from a test that
// stopped half way.
class ProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void closingThePromptExitsWithZeroBeforeAnyWindow()
    {
        XvfbSession x;
        QVERIFY2(x.start(), qPrintable(x.error()));

        QProcess app;
        app.setProcessEnvironment(x.environment());
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(applicationBinaryPath(), QStringList());
        QVERIFY(app.waitForStarted());

        // waitForWindow returns an empty string when no window matching the pattern appears.
        const QString prompt = x.waitForWindow(QStringLiteral("^Kavra Installation Directory$"));
        QVERIFY2(!prompt.isEmpty(), "the directory prompt never appeared");
        QVERIFY(x.findWindows(QStringLiteral("^Kavra Vodavi$")).isEmpty());
        QVERIFY(x.focusAndType(prompt, {QStringLiteral("Escape")}));

        bool mainWindowSeen = false;
        // Each poll also notes whether the main window exists. Polling continues for up to 20
        // seconds until the process stops, so even a window shown briefly just before the exit
        // fails the test.
        QVERIFY(QTest::qWaitFor(
            [&] {
                mainWindowSeen =
                    mainWindowSeen || !x.findWindows(QStringLiteral("^Kavra Vodavi$")).isEmpty();
                return app.state() == QProcess::NotRunning;
            },
            20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QVERIFY(!mainWindowSeen);
    }

    // A FIFO where the settings go would hold the start for ever, before any window.
    void aSettingsFileThatIsNoFileHoldsNothing()
    {
        XvfbSession x;
        QVERIFY2(x.start(), qPrintable(x.error()));
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Tessvik")));
        const QString settings = config.filePath(QStringLiteral("Tessvik/Kavra Vodavi.conf"));
        // mkfifo with mode 0600 creates a named pipe instead of a file. Opening a pipe for reading
        // blocks until a writer appears, and nothing here ever writes to it.
        QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);

        QProcess app;
        QProcessEnvironment environment = x.environment();
        // XDG_CONFIG_HOME moves the settings location into the temporary directory, so the pipe
        // sits exactly where the program reads its settings.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(applicationBinaryPath(), QStringList());
        QVERIFY(app.waitForStarted());

        const QString prompt = x.waitForWindow(QStringLiteral("^Kavra Installation Directory$"));
        const bool prompted = !prompt.isEmpty();
        // Escape is sent only when the prompt appeared. The kill after 20 seconds keeps a stuck
        // program from outliving the test, and the assertions come after this cleanup.
        if (prompted)
            x.focusAndType(prompt, {QStringLiteral("Escape")});
        if (!app.waitForFinished(20000))
            app.kill();
        QVERIFY2(prompted, "the start waited on the FIFO");
        QCOMPARE(app.exitCode(), 0);
        // The settings path may have been replaced by a regular file or removed. The test only
        // requires that a pipe is no longer there.
        QVERIFY(!QFileInfo(settings).exists() || QFileInfo(settings).isFile());
    }
};

VODAVI_TEST_MAIN(ProcessTest)
#include "tst_process.moc"
