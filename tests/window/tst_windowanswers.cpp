#include "ModalResponder.h"
#include "TestArchive.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "base/files/ChangeObserver.h"
#include "window/KavraVodavi.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <atomic>

// The window goes on answering while an installation works: its steps run off its thread.
namespace {

std::atomic<int> windowTicks {0};
std::atomic<bool> heldOffWindowThread {false};
std::atomic<bool> windowTickedWhileHeld {false};
QString mergedFile; // set before the installation starts, read only by the observer

// Stops the merge, once its first file is in the game directory, until the window's thread has
// run a few times: a merge on the window's thread would wait in vain.
void holdTheMergeOnce()
{
    static bool held = false;
    if (held || !QFile::exists(mergedFile))
        return;
    held = true;
    heldOffWindowThread = QThread::currentThread() != QCoreApplication::instance()->thread();
    const int ticksAtHold = windowTicks;
    const QDeadlineTimer deadline(10000);
    while (windowTicks < ticksAtHold + 3 && !deadline.hasExpired())
        QThread::msleep(1);
    windowTickedWhileHeld = windowTicks >= ticksAtHold + 3;
}

bool waitUntilIdle(const KavraVodavi &window)
{
    return QTest::qWaitFor(
        [&] { return progressBarOf(window)->maximum() == 1 && tabsOf(window)->isEnabled(); },
        30000);
}

} // namespace

class WindowAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void windowRunsWhileTheMergeWorks()
    {
        const QByteArray catalogue = servedOneModCatalogue(
            QStringLiteral("Maps"), QStringLiteral("harbour"), QStringLiteral("Harbour"),
            zipOf({TestEntry::file("maps/harbour.map", QByteArray(1 << 20, 'h')),
                   TestEntry::file("readme.txt", "read me")}));
        auto game = std::make_unique<TestGameDirectory>();
        auto responder = std::make_unique<ModalResponder>();
        auto window = startReadyTestWindow(*responder, *game, catalogue);
        mergedFile = game->filePath(QStringLiteral("maps/harbour.map"));
        setChangeObserver(holdTheMergeOnce);

        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [] { ++windowTicks; });
        ticker.start(1);
        installFirstRow(*window);
        QVERIFY(waitUntilIdle(*window));
        setChangeObserver(nullptr);

        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Done."));
        QVERIFY2(heldOffWindowThread, "the merge ran on the window's thread");
        QVERIFY2(windowTickedWhileHeld, "the window's thread stood still during the merge");
        closeTestWindow(window, responder, game);
    }

    // A game file that not even root may change (chattr +i): the status line names it and says
    // why, beside the box; the file stays as it was.
    void aFileThatCannotBeReplacedIsNamed()
    {
        const QByteArray catalogue = servedOneModCatalogue(
            QStringLiteral("Maps"), QStringLiteral("harbour"), QStringLiteral("Harbour"),
            zipOf({TestEntry::file("data/p0.pak", "the mod's")}));
        auto game = std::make_unique<TestGameDirectory>();
        const QString locked = game->filePath(QStringLiteral("data/p0.pak"));
        QVERIFY(QDir().mkpath(QFileInfo(locked).path()));
        QFile original(locked);
        QVERIFY(original.open(QIODevice::WriteOnly) && original.write("the game's") > 0);
        original.close();
        QCOMPARE(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), locked}), 0);
        const auto unlockAtEnd = qScopeGuard([&] {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), locked});
        });
        auto responder = std::make_unique<ModalResponder>();
        auto window = startReadyTestWindow(*responder, *game, catalogue);
        responder->clear();
        responder->expect(ModalResponder::pressOk());

        installFirstRow(*window);
        QVERIFY(waitUntilIdle(*window));

        const QString line =
            QStringLiteral("ERROR: Could not replace data/p0.pak: Operation not permitted.");
        QCOMPARE(window->statusBar()->currentMessage(), line);
        QCOMPARE(responder->seen().size(), 1);
        QCOMPARE(responder->seen().constLast().statusLine, line);
        QVERIFY(responder->seen().constLast().text.startsWith(
            QStringLiteral("An error occurred installing the mod.")));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), QByteArray("the game's"));
        closeTestWindow(window, responder, game);
    }
};

VODAVI_TEST_MAIN(WindowAnswersTest)
#include "tst_windowanswers.moc"
