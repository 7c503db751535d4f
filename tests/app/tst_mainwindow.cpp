/*
 * Tests the main window inside the test process, with the TLS test server standing in for the API.
 * The tests cover the window's state at start, its first version request, that the cache is
 * emptied before the directory prompt appears, that a message box shows markup as typed, and that
 * removing a cache at an empty path deletes nothing. A ModalResponder is given handlers for the
 * modal widgets the code opens, and the tests check its lists of what it saw and what it did not
 * expect.
 */
#include "ModalResponder.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "app/StartUp.h"
#include "gamedir/GameDirectorySettings.h"
#include "gamedir/InstallationPathPrompt.h"
#include "jobs/CacheDirectory.h"
#include "window/KavraVodavi.h"
#include "window/MessageBox.h"

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The reply is not looked at here: the window stays in its start state.
        TestResponse stall;
        stall.stall = true;
        apiTestServer().route(QStringLiteral("/api/core-versions"), stall);
    }

    void identityLocatesSettingsAndCache()
    {
        // These endings follow from the organisation and application names, which decide where
        // QSettings and the cache live.
        QVERIFY(QSettings().fileName().endsWith(QStringLiteral("/Tessvik/Kavra Vodavi.conf")));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                    .endsWith(QStringLiteral("/Tessvik/Kavra Vodavi")));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.1.2"));
    }

    void startState()
    {
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);

        QCOMPARE(window->objectName(), QStringLiteral("KavraVodaviClass"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Kavra Vodavi"));
        QCOMPARE(window->installDir(), QDir(game.path()));
        QVERIFY(!window->versionCheckDone());
        QVERIFY(window->modLoaderArchiveSha256().isNull());
        QVERIFY(modLoaderBannerOf(*window)->isHidden());
        QVERIFY(!tabsOf(*window)->isEnabled());
        QCOMPARE(tabsOf(*window)->count(), 0);
        QVERIFY(!installButtonOf(*window)->isEnabled());
        // A maximum of 0 puts QProgressBar into its busy-indicator mode while the version check is
        // pending.
        QCOMPARE(progressBarOf(*window)->maximum(), 0);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Checking for updates..."));
        // So far, only the installation path prompt has been opened as a modal window.
        QCOMPARE(responder.seen().size(), 1);
        QCOMPARE(responder.seen().first().className, QStringLiteral("InstallationPathPrompt"));
    }

    void versionRequestReachesServer()
    {
        TestGameDirectory game;
        ModalResponder responder;
        apiTestServer().clearRequests();
        const auto window = startTestWindow(responder, game);
        QVERIFY(apiTestServer().waitForRequests(1));
        // The running version, "1.1.2", travels as a query parameter on the first request.
        QCOMPARE(apiTestServer().requests().first(),
                 QStringLiteral("GET /api/core-versions?vodavi-version=1.1.2"));
    }

    void cacheEmptiedBeforePrompt()
    {
        TestGameDirectory game;
        const QDir cache = cacheDirectory();
        QVERIFY(cache.mkpath(QStringLiteral("leftover")));
        QFile installer(cache.filePath(QStringLiteral("installer.exe")));
        QVERIFY(installer.open(QIODevice::WriteOnly));
        installer.close();

        apiTestServer();
        rememberGameDirectory(game.path());
        ModalResponder responder;
        bool cacheGoneAtPrompt = false;
        // The handler runs while the prompt is open. It records whether the cache is already gone
        // at that moment, then accepts the prompt so that prepareStart can continue.
        responder.expect([&](QWidget *prompt) {
            cacheGoneAtPrompt = !cache.exists();
            qobject_cast<QDialog *>(prompt)->accept();
        });
        // The cache held both a subdirectory and a file before the start. Both must be gone by the
        // time the prompt appears.
        QVERIFY(prepareStart());
        QVERIFY(cacheGoneAtPrompt);
    }

    // A mod's notes are the author's words: markup in them shows as typed, even on a first line.
    void messageBoxShowsTextAsWritten()
    {
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        const QString text =
            QStringLiteral("<b>Graphics & <i>UI</i></b>\n&amp; <br> Kär \u5730\u56fe");
        QString shown;
        responder.expect([&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text() == text)
                    shown = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            }
            // Clicking Ok ends the box's exec(), so showMessageBox returns and the test goes on.
            box->button(QMessageBox::Ok)->click();
        });
        showMessageBox(window.get(), QMessageBox::Information, QStringLiteral("Mod information"),
                       text);
        QCOMPARE(shown, text);
        QVERIFY(responder.unexpected().isEmpty());
    }

    void removingAnEmptyCacheLocationRemovesNothing()
    {
        QTemporaryDir working;
        const QString previous = QDir::currentPath();
        // A QDir made from an empty path stands for the current directory. The test therefore
        // makes the current directory a temporary one holding a marker file.
        QDir::setCurrent(working.path());
        QFile marker(QStringLiteral("marker"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        removeCacheDirectory(QDir(QString()));
        // The previous directory is restored before the check, so a failing QVERIFY does not leave
        // the process inside the temporary directory.
        QDir::setCurrent(previous);
        QVERIFY(QFile::exists(working.filePath(QStringLiteral("marker"))));
    }
};

VODAVI_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
