/*
 * Starts the window on a game directory inside or outside a Steam library written under a
 * temporary HOME, with chosen launch options and with or without dinput8.dll. It then checks the
 * banner that tells Proton players which launch options to set. HOME is redirected in init and
 * restored in cleanup, which also empties the temporary home. startWindow writes the app manifest
 * and the launch options before the window starts. Each data row gives the text the banner shows
 * and copies, or an empty string where no banner is expected.
 */
#include "ModalResponder.h"
#include "TestMain.h"
#include "TestSteam.h"
#include "TestWindow.h"
#include "window/KavraVodavi.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>

namespace {

// Links the app manifest to the launch options written for the same game.
const QString appId = QStringLiteral("4711");

} // namespace

// Proton players whose launch options do not let the mod loader load are told what to set.
class LaunchOptionsBannerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(home.isValid());
        // Saved so that cleanup can put HOME back for the tests that follow.
        previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // The Steam root lies under the redirected HOME, so the window finds it through HOME;
        // games in the library go under steamapps/common.
        steamRoot = writeSteamRoot(home.path(), QStringLiteral(".local/share/Steam"));
        QVERIFY(QDir().mkpath(steamRoot + QStringLiteral("/steamapps/common")));
    }

    void cleanup()
    {
        closeTestWindow(window, responder, game);
        qputenv("HOME", previousHome);
        // home is one QTemporaryDir for every test, so it is emptied and made again rather than
        // replaced.
        QVERIFY(QDir(home.path()).removeRecursively() && QDir().mkpath(home.path()));
    }

    void bannerAtStart_data()
    {
        QTest::addColumn<bool>("inSteamLibrary");
        QTest::addColumn<bool>("modLoaderInstalled");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("copied");
        const QString added = QStringLiteral("WINEDLLOVERRIDES=\"dinput8=n,b\" %command%");
        QTest::newRow("launch options missing") << true << true << QString() << added;
        // Other options are kept, and the override is put in front of them.
        QTest::newRow("other launch options")
            << true << true << "PROTON_LOG=1 %command% -windowed"
            << "WINEDLLOVERRIDES=\"dinput8=n,b\" PROTON_LOG=1 %command% -windowed";
        // An existing WINEDLLOVERRIDES gets dinput8=n,b appended after a semicolon instead of a
        // second variable.
        QTest::newRow("other overrides") << true << true << "WINEDLLOVERRIDES=\"d3d11=n\" %command%"
                                         << "WINEDLLOVERRIDES=\"d3d11=n;dinput8=n,b\" %command%";
        // No banner when dinput8=n,b is already set, alone or among other overrides.
        QTest::newRow("override present") << true << true << added << QString();
        QTest::newRow("override among others")
            << true << true << "WINEDLLOVERRIDES=\"d3d11=n;dinput8=n,b\" %command%" << QString();
        QTest::newRow("no mod loader") << true << false << QString() << QString();
        QTest::newRow("not in a Steam library") << false << true << QString() << QString();
    }

    void bannerAtStart()
    {
        QFETCH(bool, inSteamLibrary);
        QFETCH(bool, modLoaderInstalled);
        QFETCH(QString, options);
        QFETCH(QString, copied);
        startWindow(inSteamLibrary, modLoaderInstalled, options);

        // The banner shows exactly when a text to copy is expected.
        QCOMPARE(!banner()->isHidden(), !copied.isEmpty());
        if (copied.isEmpty())
            return;
        QCOMPARE(launchOptionsLineOf(*window)->text(), copied);
        // Cleared first, so the comparison proves that the button put the text there.
        QGuiApplication::clipboard()->clear();
        copyLaunchOptionsButtonOf(*window)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    // Dismissed for one game directory, the banner stays away at every later start there.
    void dismissedForGood()
    {
        startWindow(true, true, QString());
        QVERIFY(!banner()->isHidden());
        dismissLaunchOptionsButtonOf(*window)->click();
        QVERIFY(banner()->isHidden());

        // Destroying the window ends this start; a fresh responder and window on the same game
        // directory make the later start.
        window.reset();
        responder = std::make_unique<ModalResponder>();
        window = startReadyTestWindow(*responder, *game);
        QVERIFY(banner()->isHidden());
    }

private:
    void startWindow(bool inSteamLibrary, bool modLoaderInstalled, const QString &options)
    {
        // Outside a library the base is an empty string, which leaves the location to
        // TestGameDirectory.
        game = std::make_unique<TestGameDirectory>(
            QStringLiteral("Kavra"),
            inSteamLibrary ? steamRoot + QStringLiteral("/steamapps/common") : QString());
        const QFileInfo folder(game->path());
        // The manifest names the game's folder, which ties that folder to appId.
        writeAppManifest(steamRoot, folder.fileName(), appId);
        writeSteamLaunchOptions(steamRoot, QStringLiteral("100"), appId, options);
        if (modLoaderInstalled)
            QFile(game->filePath(QStringLiteral("dinput8.dll"))).open(QIODevice::WriteOnly);
        responder = std::make_unique<ModalResponder>();
        window = startReadyTestWindow(*responder, *game);
    }

    QWidget *banner() const { return launchOptionsBannerOf(*window); }

    QTemporaryDir home;
    QByteArray previousHome;
    QString steamRoot;
    std::unique_ptr<TestGameDirectory> game;
    std::unique_ptr<ModalResponder> responder;
    std::unique_ptr<KavraVodavi> window;
};

VODAVI_TEST_MAIN(LaunchOptionsBannerTest)
#include "tst_launchoptionsbanner.moc"
