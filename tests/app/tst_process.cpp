#include "TestData.h"
#include "TestMain.h"
#include "XvfbSession.h"

#include <QProcess>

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

        const QString prompt = x.waitForWindow(QStringLiteral("^Kavra Installation Directory$"));
        QVERIFY2(!prompt.isEmpty(), "the directory prompt never appeared");
        QVERIFY(x.findWindows(QStringLiteral("^Kavra Vodavi$")).isEmpty());
        QVERIFY(x.focusAndType(prompt, {QStringLiteral("Escape")}));

        bool mainWindowSeen = false;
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
};

VODAVI_TEST_MAIN(ProcessTest)
#include "tst_process.moc"
