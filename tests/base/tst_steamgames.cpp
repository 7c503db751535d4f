/*
 * Checks how a game directory is matched to a Steam installation and app, and how installations
 * and their library lists are found under a home directory. It also checks how launch options are
 * collected from every user's config, and how those options are rewritten so Wine loads
 * dinput8.dll native first. Each test builds a fake home or Steam root in temporary directories
 * with the TestSteam helpers and compares the results. The DLL rows also check that every
 * rewritten line is itself read back as a native override.
 */
#include "TestMain.h"
#include "TestSteam.h"
#include "TestTree.h"
#include "base/steam/SteamLaunchOptions.h"
#include "base/steam/SteamLibraries.h"
#include "base/steam/WineDllOverrides.h"

#include <QFile>

namespace {

// The native installation's root, relative to the home directory.
const QString nativeRoot = QStringLiteral(".local/share/Steam");

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // setFileTime needs an open file; failing to open or to date it aborts the run.
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(time, QFileDevice::FileModificationTime))
        qFatal("Cannot date %s", qPrintable(path));
}

} // namespace

// Which Steam game a game directory is, and the launch options its users gave it.
class SteamGamesTest : public QObject
{
    Q_OBJECT

private slots:
    void gameAtDirectory_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("appId");
        // Each first column is a key of the directories map built in gameAtDirectory; an empty app
        // id means no game may be found.
        QTest::newRow("second library") << "second library"
                                        << "4711";
        QTest::newRow("installation's own library") << "root"
                                                    << "99";
        QTest::newRow("through a link to the library") << "linked"
                                                       << "4711";
        QTest::newRow("folder without a manifest") << "no manifest" << QString();
        QTest::newRow("library no installation lists") << "unlisted" << QString();
        QTest::newRow("outside any library") << "outside" << QString();
    }

    void gameAtDirectory()
    {
        QFETCH(QString, where);
        QFETCH(QString, appId);
        QTemporaryDir home;
        QTemporaryDir disk;
        const QString second = disk.filePath(QStringLiteral("Steam Library"));
        // The root lists the second library; the link home/games reaches that same library by
        // another path.
        const QString root = writeSteamRoot(home.path(), nativeRoot, {second});
        QVERIFY(QFile::link(second, home.filePath(QStringLiteral("games"))));
        // One directory per row: games added through the second library and through the root, the
        // same game reached through the link, a folder with no manifest, a game in a library no
        // root lists, and a folder outside every library.
        const QMap<QString, QString> directories {
            {QStringLiteral("second library"),
             addSteamGame(second, QStringLiteral("Kavra"), QStringLiteral("4711"))},
            {QStringLiteral("root"),
             addSteamGame(root, QStringLiteral("Kavra Beta"), QStringLiteral("99"))},
            {QStringLiteral("linked"),
             home.filePath(QStringLiteral("games/steamapps/common/Kavra"))},
            {QStringLiteral("no manifest"), second + QStringLiteral("/steamapps/common/Other")},
            {QStringLiteral("unlisted"),
             addSteamGame(disk.filePath(QStringLiteral("lost")), QStringLiteral("Kavra"),
                          QStringLiteral("4711"))},
            {QStringLiteral("outside"), disk.path()}};
        // The manifest-less folder gets a file so it exists on disk; it still must not count as a
        // game.
        QVERIFY(writeTree(directories.value(QStringLiteral("no manifest")),
                          {{QStringLiteral("Velmora.exe"), QByteArray()}}));

        const std::optional<SteamGame> game = steamGameAt(home.path(), directories.value(where));
        QCOMPARE(game.has_value(), !appId.isEmpty());
        if (!game)
            return;
        QCOMPARE(game->appId, appId);
        // Even a game found in the second library reports the installation root that lists it.
        QCOMPARE(game->steamRoot, root);
        // The directory comes back as given, so the linked row keeps the path through the link.
        QCOMPARE(game->gameDirectory, directories.value(where));
    }

    void linkedInstallationCountsOnce()
    {
        QTemporaryDir home;
        writeSteamRoot(home.path(), nativeRoot);
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".steam")));
        // .steam/steam links to the native root, so it must not add a second entry; the Flatpak
        // root is a separate installation and comes after the native one.
        QVERIFY(
            QFile::link(home.filePath(nativeRoot), home.filePath(QStringLiteral(".steam/steam"))));
        const QString flatpak = writeSteamRoot(
            home.path(), QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"));
        QCOMPARE(steamRoots(home.path()), QStringList({home.filePath(nativeRoot), flatpak}));
    }

    void librariesOfOldFormatAndBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("libraries");
        // The old format lists libraries under numbered keys; other keys such as
        // TimeNextStatsReport are not paths and are skipped.
        QTest::newRow("numbered values, before Steam listed itself")
            << QByteArray("\"LibraryFolders\" { \"TimeNextStatsReport\" \"1\" \"ContentStatsID\" "
                          "\"2\" \"1\" \"/mnt/games\" }")
            << QStringList {"ROOT", "/mnt/games"};
        // An unterminated file yields no libraries beyond the root.
        QTest::newRow("broken") << QByteArray(
            "\"libraryfolders\" { \"1\" { \"path\" \"/mnt/games\" ")
                                << QStringList {"ROOT"};
        QTest::newRow("something else") << QByteArray("\"AppState\" { }") << QStringList {"ROOT"};
    }

    void librariesOfOldFormatAndBrokenFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, libraries);
        QTemporaryDir root;
        QVERIFY(writeTree(root.path(), {{QStringLiteral("steamapps/libraryfolders.vdf"), file}}));
        // ROOT stands for the temporary root; the root itself is always the first library.
        libraries.replaceInStrings(QStringLiteral("ROOT"), root.path());
        QCOMPARE(steamLibraries(root.path()), libraries);
    }

    void launchOptionsOfEveryUser()
    {
        QTemporaryDir home;
        const QString root = writeSteamRoot(home.path(), nativeRoot);
        const SteamGame game {root, root,
                              addSteamGame(root, QStringLiteral("Kavra"), QStringLiteral("4711")),
                              QStringLiteral("4711")};
        // No userdata exists yet, so no options are found.
        QCOMPARE(steamLaunchOptions(game), QStringList());

        writeSteamLaunchOptions(root, QStringLiteral("100"), game.appId,
                                QStringLiteral("-windowed"));
        // Empty options still count as an entry in the result.
        writeSteamLaunchOptions(root, QStringLiteral("200"), game.appId, QString());
        writeSteamLaunchOptions(root, QStringLiteral("300"), game.appId,
                                QStringLiteral("PROTON_LOG=1 %command%"));
        // User 400's config is cut short, so it adds nothing, even though it is written last and
        // is the newest file.
        QVERIFY(writeTree(root,
                          {{QStringLiteral("userdata/400/config/localconfig.vdf"),
                            "\"UserLocalConfigStore\" {"}}));
        // Times ten seconds apart give the three users a fixed order by modification time.
        const QDateTime now = QDateTime::currentDateTime();
        setModified(root + QStringLiteral("/userdata/100/config/localconfig.vdf"),
                    now.addSecs(-30));
        setModified(root + QStringLiteral("/userdata/200/config/localconfig.vdf"),
                    now.addSecs(-20));
        setModified(root + QStringLiteral("/userdata/300/config/localconfig.vdf"),
                    now.addSecs(-10));

        // Newest config first: user 300, then 200 with its empty string kept, then 100.
        QCOMPARE(steamLaunchOptions(game),
                 QStringList({"PROTON_LOG=1 %command%", "", "-windowed"}));
    }

    void dllOverride_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("line");
        const QString added = QStringLiteral("WINEDLLOVERRIDES=\"dinput8=n,b\" %command%");
        QTest::newRow("none") << QString() << false << added;
        QTest::newRow("blank") << "  " << false << added;
        // Rows give the options, whether dinput8 already loads native first, and the rewritten
        // line.
        QTest::newRow("native then builtin") << added << true << added;
        QTest::newRow("native only") << "WINEDLLOVERRIDES=\"dinput8=n\" %command%" << true
                                     << "WINEDLLOVERRIDES=\"dinput8=n,b\" %command%";
        // dinput8 is taken out of the middle and appended after the other overrides, whose order
        // is kept.
        QTest::newRow("among other overrides")
            << "WINEDLLOVERRIDES=\"d3d11=n;dinput8=n,b;winmm=b\" %command% -windowed" << true
            << "WINEDLLOVERRIDES=\"d3d11=n;winmm=b;dinput8=n,b\" %command% -windowed";
        // A comma-separated DLL list is split, the extension and case ignored for matching, and
        // the quoting normalized to double quotes.
        QTest::newRow("in a list of DLLs, with the extension, in capitals")
            << "WINEDLLOVERRIDES='xinput1_3,DINPUT8.dll=N,B' gamemoderun %command%" << true
            << "WINEDLLOVERRIDES=\"xinput1_3=N,B;dinput8=n,b\" gamemoderun %command%";
        QTest::newRow("other overrides only")
            << "WINEDLLOVERRIDES=\"d3d11=n\" %command%" << false
            << "WINEDLLOVERRIDES=\"d3d11=n;dinput8=n,b\" %command%";
        QTest::newRow("bare value") << "WINEDLLOVERRIDES=d3d11=n,b %command%" << false
                                    << "WINEDLLOVERRIDES=\"d3d11=n,b;dinput8=n,b\" %command%";
        // Builtin before native, or an empty value, does not count as native.
        QTest::newRow("builtin first")
            << "WINEDLLOVERRIDES=\"dinput8=b,n\" %command%" << false << added;
        QTest::newRow("disabled") << "WINEDLLOVERRIDES=\"dinput8=\" %command%" << false << added;
        // Only the last setting decides, and the rewrite replaces every occurrence.
        QTest::newRow("a later setting wins")
            << "WINEDLLOVERRIDES=\"dinput8=n,b\" WINEDLLOVERRIDES=\"dinput8=b\" %command%" << false
            << "WINEDLLOVERRIDES=\"dinput8=n,b\" WINEDLLOVERRIDES=\"dinput8=n,b\" %command%";
        QTest::newRow("other variables and a wrapper")
            << "PROTON_LOG=1 gamemoderun %command% -skipintro" << false
            << "WINEDLLOVERRIDES=\"dinput8=n,b\" PROTON_LOG=1 gamemoderun %command% -skipintro";
        QTest::newRow("game arguments only")
            << "-windowed -skipintro" << false
            << "WINEDLLOVERRIDES=\"dinput8=n,b\" %command% -windowed -skipintro";
        // Without %command% the options are game arguments, so the override and %command% are put
        // in front of them.
        QTest::newRow("override passed to the game as an argument")
            << "WINEDLLOVERRIDES=\"dinput8=n,b\"" << false
            << "WINEDLLOVERRIDES=\"dinput8=n,b\" %command% WINEDLLOVERRIDES=\"dinput8=n,b\"";
        // Anything after %command% goes to the game, so an override there does not count.
        QTest::newRow("after the command")
            << "%command% WINEDLLOVERRIDES=\"dinput8=n,b\"" << false
            << "WINEDLLOVERRIDES=\"dinput8=n,b\" %command% WINEDLLOVERRIDES=\"dinput8=n,b\"";
        // The name must match whole, so xdinput8 is left alone.
        QTest::newRow("a DLL whose name ends alike")
            << "WINEDLLOVERRIDES=\"xdinput8=n\" %command%" << false
            << "WINEDLLOVERRIDES=\"xdinput8=n;dinput8=n,b\" %command%";
    }

    void dllOverride()
    {
        QFETCH(QString, options);
        QFETCH(bool, native);
        QFETCH(QString, line);
        QCOMPARE(overridesDllToNative(options, QStringLiteral("dinput8.dll")), native);
        QCOMPARE(launchOptionsWithNativeDll(options, QStringLiteral("dinput8.dll")), line);
        // Every rewritten line must itself be read as a native override.
        QVERIFY(overridesDllToNative(line, QStringLiteral("dinput8.dll")));
    }
};

VODAVI_CORE_TEST_MAIN(SteamGamesTest)
#include "tst_steamgames.moc"
