#include "ModalResponder.h"
#include "TestArchive.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "base/files/ChangeObserver.h"
#include "window/KavraVodavi.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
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

} // namespace

class WindowAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void windowRunsWhileTheMergeWorks()
    {
        const QByteArray archive =
            zipOf({TestEntry::file("maps/harbour.map", QByteArray(1 << 20, 'h')),
                   TestEntry::file("readme.txt", "read me")});
        apiTestServer().route(QStringLiteral("/api/download-mod?id=harbour"),
                              TestResponse::ok(archive));
        const QJsonObject mod {
            {QStringLiteral("id"), QStringLiteral("harbour")},
            {QStringLiteral("displayName"), QStringLiteral("Harbour")},
            {QStringLiteral("version"), QStringLiteral("1.0")},
            {QStringLiteral("sha256"),
             QString::fromLatin1(
                 QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex())}};
        const QByteArray catalogue =
            QJsonDocument(QJsonArray {QJsonObject {{QStringLiteral("name"), QStringLiteral("Maps")},
                                                   {QStringLiteral("mods"), QJsonArray {mod}}}})
                .toJson();
        auto game = std::make_unique<TestGameDirectory>();
        auto responder = std::make_unique<ModalResponder>();
        auto window = startReadyTestWindow(*responder, *game, catalogue);
        mergedFile = game->filePath(QStringLiteral("maps/harbour.map"));
        setChangeObserver(holdTheMergeOnce);

        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [] { ++windowTicks; });
        ticker.start(1);
        auto *table = tabsOf(*window)->currentWidget()->findChild<QTableView *>();
        table->selectionModel()->select(table->model()->index(0, 0),
                                        QItemSelectionModel::ClearAndSelect
                                            | QItemSelectionModel::Rows);
        installButtonOf(*window)->click();
        QVERIFY(QTest::qWaitFor(
            [&] { return progressBarOf(*window)->maximum() == 1 && tabsOf(*window)->isEnabled(); },
            30000));
        setChangeObserver(nullptr);

        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Done."));
        QVERIFY2(heldOffWindowThread, "the merge ran on the window's thread");
        QVERIFY2(windowTickedWhileHeld, "the window's thread stood still during the merge");
        closeTestWindow(window, responder, game);
    }
};

VODAVI_TEST_MAIN(WindowAnswersTest)
#include "tst_windowanswers.moc"
