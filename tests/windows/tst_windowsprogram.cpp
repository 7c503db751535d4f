/*
 * Drives the Windows build end to end from a Linux test run. Steps outside the program are Wine
 * commands run in a prefix inside a temporary folder, and steps inside it go through windows on
 * the Xvfb display. initTestCase makes the demo catalogue, then starts nginx on it, then the
 * display, then the prefix, in that order, and init kills leftover programs before each test.
 * installsAndInstallsTheDemoMod must run before updatesItself, which needs the program it
 * installed and the settings it left. Both tests read nginx's request log to learn what the
 * program asked for.
 */
#include "AnsweredRun.h"
#include "DemoCatalogue.h"
#include "DemoInstallSteps.h"
#include "ExternalProgram.h"
#include "LocalNginx.h"
#include "TestData.h"
#include "TestMain.h"
#include "XvfbSession.h"

#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Where the installer's uninstall entry should appear; its DisplayVersion must contain this test's
// own application version.
const QString uninstallKey =
    QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavra Vodavi");
// The program's settings root; the tests read install_dir and the installed mod's version from
// subkeys under it.
const QString settingsKey = QStringLiteral("HKCU\\Software\\Tessvik\\Kavra Vodavi");

// Returns the whole file, or an empty array when it cannot be opened.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Wine maps drive Z: to the Unix root, so a Unix path becomes one the Windows program can open:
// "/tmp/w/demo/game" gives "Z:\tmp\w\demo\game".
QString windowsPath(const QString &path)
{
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

// The Windows program as a Windows player meets it, under 32-bit Wine on a private display: its
// NSIS installer run silently into a fresh prefix, the installed program started against nginx
// serving the demo catalogue, its game directory pre-filled from the game installer's registry
// key, the first mod installed with its signed patcher loaded in-process. Then an outdated build
// updates itself through that installer's own pages; a tampered installer is refused.
class WindowsProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The prefix, the demo tree and nginx's files all live under this folder.
        QVERIFY(work.isValid());
        QVERIFY(LocalNginx::openToNginx(work.path()));
        QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("demo"))));
        const QString made = demo.make();
        QVERIFY2(made.isEmpty(), qPrintable(made));
        // The catalogue is made first because nginx is started on its tree.
        QVERIFY2(nginx.start(demo.tree()), qPrintable(nginx.error()));
        // The display starts before the prefix, since the prefix script runs in wineEnvironment,
        // which is built from the display's environment.
        QVERIFY2(x.start(), qPrintable(x.error()));
        const QString started = runPrefixScript(QStringLiteral("start"));
        QVERIFY2(started.isEmpty(), qPrintable(started));
    }

    // A program left running by the test before must not hold the files this one replaces: under
    // emulation, Wine has crashed on a program's way out and then waited on its debugger.
    void init()
    {
        // /F ends these images without asking; the result is ignored because usually neither is
        // running, and taskkill then fails.
        for (const QString &image :
             {QStringLiteral("Kavra Vodavi.exe"), QStringLiteral("winedbg.exe")})
            (void)wine(
                {QStringLiteral("taskkill"), QStringLiteral("/F"), QStringLiteral("/IM"), image});
    }

    // The stop script's result is ignored; there is nothing left to check at this point.
    void cleanupTestCase() { runPrefixScript(QStringLiteral("stop")); }

    void installsAndInstallsTheDemoMod()
    {
        // A first publish; updatesItself later deletes this tree and publishes it again with a
        // release.
        const QString published = demo.publish();
        QVERIFY2(published.isEmpty(), qPrintable(published));
        // /S runs the NSIS installer without pages, and /AllUsers is why the shortcut is looked
        // for under ProgramData rather than in a user's profile.
        const QString installed = wine({QStringLiteral(VODAVI_WINDOWS_INSTALLER),
                                        QStringLiteral("/S"), QStringLiteral("/AllUsers")});
        QVERIFY2(installed.isEmpty(), qPrintable(installed));
        // The installed copy must be byte for byte the build under test.
        QCOMPARE(readFile(installedProgram()), readFile(QStringLiteral(VODAVI_WINDOWS_PROGRAM)));
        QVERIFY(QFile::exists(programFolder() + QStringLiteral("/Uninstall.exe")));
        QVERIFY(QFile::exists(prefix()
                              + QStringLiteral("/drive_c/ProgramData/Microsoft/Windows/Start Menu/"
                                               "Programs/Kavra Vodavi.lnk")));
        QVERIFY2(registryValue(uninstallKey, QStringLiteral("DisplayVersion"))
                     .contains(QCoreApplication::applicationVersion()),
                 "the uninstaller is not registered with Windows");

        // The game's own installer records where it put the game.
        const QString keyed =
            wine({QStringLiteral("reg"), QStringLiteral("add"),
                  QStringLiteral("HKLM\\SOFTWARE\\Drennick\\Velmora"), QStringLiteral("/v"),
                  QStringLiteral("Install Dir"), QStringLiteral("/d"), windowsPath(demo.game()),
                  QStringLiteral("/f")});
        QVERIFY2(keyed.isEmpty(), qPrintable(keyed));

        QProcess app;
        app.setProcessEnvironment(programEnvironment());
        // The program's own output goes straight to the test log instead of collecting in app.
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        // Started without waiting, unlike wineRun, so the player steps below can drive its windows
        // while it runs.
        app.start(sourceTreePath(QStringLiteral("scripts/run-32bit")),
                  {QStringLiteral("wine"), installedProgram()});
        QVERIFY(app.waitForStarted());
        // An empty string means success; it is checked only after the program has been closed.
        const QString played = installFirstDemoModAsAPlayer(
            x, nginx, demo.game(),
            QCoreApplication::applicationDirPath() + QStringLiteral("/tst_windowsprogram.png"));
        // Closed before the result is checked, so a failed step does not leave the program
        // running; the wait's result is ignored because init kills leftovers anyway.
        closeProgram();
        app.waitForFinished(30000);
        QVERIFY2(played.isEmpty(), qPrintable(played));

        // An empty list means the game directory holds exactly what installing the demo mod should
        // leave.
        QCOMPARE(differencesAfterTheDemoInstall(demo), QStringList());
        // The stored install_dir must be the same Z: path the game installer's key offered.
        QVERIFY(
            registryValue(settingsKey + QStringLiteral("\\kavra"), QStringLiteral("install_dir"))
                .contains(windowsPath(demo.game())));
        // The installed mod's record keeps its version, which updatesItself checks again after the
        // update.
        QVERIFY(registryValue(settingsKey + QStringLiteral("\\installed"),
                              QStringLiteral("night-market"))
                    .contains(QStringLiteral("1.4")));
    }

    // Each row runs updatesItself once; only the tampered row expects the update to be refused.
    void updatesItself_data()
    {
        QTest::addColumn<bool>("tampered");
        QTest::newRow("signed installer") << false;
        QTest::newRow("one byte of the installer changed") << true;
    }

    // The outdated build stands where the installer put the program; the settings of the test
    // before stay, so the directory prompt is pre-filled.
    void updatesItself()
    {
        QFETCH(bool, tampered);
        // Relies on installsAndInstallsTheDemoMod having run first in the same prefix.
        QVERIFY2(QFile::exists(installedProgram()), "the program was not installed");
        // The release names the build under test as the new version, along with its installer and
        // the key that signs it.
        const QJsonObject release {
            {QStringLiteral("version"), QCoreApplication::applicationVersion()},
            {QStringLiteral("installer"), QStringLiteral(VODAVI_WINDOWS_INSTALLER)},
            {QStringLiteral("signingKey"), testDataPath(QStringLiteral("update.key"))}};
        // The same tree, now with a release: nginx serves whatever is there when asked.
        QVERIFY(QDir(demo.tree()).removeRecursively());
        // publishApiTree refuses an existing output folder, hence the removal above; --base-url
        // makes the installer's address point at this nginx.
        const QString published =
            demo.publish(release, {QStringLiteral("--base-url"), nginx.baseUrl()});
        QVERIFY2(published.isEmpty(), qPrintable(published));
        // vodavi-publish serves the installer under its own name.
        const QString served = QStringLiteral("installer/")
            + QFileInfo(QStringLiteral(VODAVI_WINDOWS_INSTALLER)).fileName();
        QVERIFY2(QFile::exists(demo.tree() + QLatin1Char('/') + served), qPrintable(served));
        // Changes the tree's copy, the one whose signature was published.
        if (tampered)
            QVERIFY(demo.tamperWith(served));
        const QByteArray outdated = readFile(QStringLiteral(VODAVI_WINDOWS_OUTDATED_PROGRAM));
        // The outdated build replaces the installed program, so starting it leads to the update.
        QVERIFY(writeFile(installedProgram(), outdated));
        // Only requests logged after this index belong to this row.
        const int requestsBefore = nginx.requests().size();

        const QString prompt = QStringLiteral("Kavra Installation Directory");
        const QString outdatedBox = QStringLiteral("Outdated");
        const QString error = QStringLiteral("Error");
        // run.boxes records, in order, the titles of the listed boxes that appeared.
        const AnsweredRun run = runAnsweringBoxes(
            x,
            {sourceTreePath(QStringLiteral("scripts/run-32bit")), QStringLiteral("wine"),
             installedProgram()},
            programEnvironment(), {prompt, outdatedBox, error}, WindowOwner::AnyProcess);
        QVERIFY2(run.exited, qPrintable(run.boxes.join(QLatin1Char(','))));
        // Both rows see the directory prompt and the outdated notice; only the tampered row ends
        // on the error box.
        const QStringList boxes = tampered ? QStringList({prompt, outdatedBox, error})
                                           : QStringList({prompt, outdatedBox});
        QCOMPARE(run.boxes, boxes);
        // The outdated build asks as version 1.1.1; the second request is the installer download,
        // so a tampered installer is fetched and then refused.
        const QStringList updateRequests {
            QStringLiteral("GET /api/core-versions?vodavi-version=1.1.1 200"),
            QStringLiteral("GET /%1 200").arg(served)};
        // Refused: no Setup window opened and the installed file is still the outdated build.
        if (tampered) {
            QCOMPARE(nginx.requests().mid(requestsBefore), updateRequests);
            QVERIFY(x.findWindows(QStringLiteral("Setup")).isEmpty());
            QCOMPARE(readFile(installedProgram()), outdated);
            return;
        }

        // The installer, started without arguments, finds the installed copy and shows only its
        // progress and its last page, whose Finish starts the new version. NSIS ends its title
        // with a space.
        const QString setup = x.waitForWindow(QStringLiteral("^Kavra Vodavi Setup ?$"), 120000);
        // A picture of the display is kept only when the window never came, to show what appeared
        // instead.
        if (setup.isEmpty())
            x.screenshot(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/tst_windowsprogram-update.png"));
        QVERIFY2(!setup.isEmpty(), "the installer never showed");
        // Return is pressed again each time the window is still there after three seconds, since a
        // press can come before the last page takes it; the whole loop gives up after two minutes.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         x.focusAndType(setup, {QStringLiteral("Return")});
                         return QTest::qWaitFor(
                             [&] {
                                 return x.findWindows(QStringLiteral("^Kavra Vodavi Setup ?$"))
                                     .isEmpty();
                             },
                             3000);
                     },
                     120000),
                 "the installer's last page did not finish");
        // Anchored at both ends so that only the prompt's own window matches.
        const QString newPrompt =
            x.waitForWindow(QLatin1Char('^') + prompt + QLatin1Char('$'), 120000);
        if (newPrompt.isEmpty())
            x.screenshot(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/tst_windowsprogram-update.png"));
        QVERIFY2(!newPrompt.isEmpty(), "the new version did not start");
        // Return accepts the directory, still pre-filled from the settings the install test left.
        QVERIFY(x.focusAndType(newPrompt, {QStringLiteral("Return")}));
        const QString version = QCoreApplication::applicationVersion();
        // Both requests carry the application version, which shows that the new build, not the old
        // one, is running.
        const QStringList newVersionRequests {
            QStringLiteral("GET /api/core-versions?vodavi-version=%1 200").arg(version),
            QStringLiteral("GET /api/modlist?vodavi-version=%1 200").arg(version)};
        // Waits for exactly these requests in this order; any extra or missing request keeps it
        // false until the timeout.
        const bool ready = QTest::qWaitFor(
            [&] {
                return nginx.requests().mid(requestsBefore) == updateRequests + newVersionRequests;
            },
            120000);
        // Closed before the checks so a failure leaves nothing running; the comparison comes
        // before QVERIFY(ready) so a mismatch is reported as two differing lists.
        closeProgram();
        QCOMPARE(nginx.requests().mid(requestsBefore), updateRequests + newVersionRequests);
        QVERIFY(ready);
        // The installer has replaced the outdated file with the build under test.
        QCOMPARE(readFile(installedProgram()), readFile(QStringLiteral(VODAVI_WINDOWS_PROGRAM)));
        // The installed mod's record survived the update.
        QVERIFY(registryValue(settingsKey + QStringLiteral("\\installed"),
                              QStringLiteral("night-market"))
                    .contains(QStringLiteral("1.4")));
    }

private:
    // A fresh prefix for each run, inside the temporary folder.
    QString prefix() const { return work.filePath(QStringLiteral("prefix")); }
    QString programFolder() const
    {
        return prefix() + QStringLiteral("/drive_c/Program Files/Kavra Vodavi");
    }
    QString installedProgram() const
    {
        return programFolder() + QStringLiteral("/Kavra Vodavi.exe");
    }

    // WINEDEBUG=-all silences Wine's debug channels, the DLL override leaves mscoree and mshtml
    // unloaded so Wine does not offer to install Mono or Gecko, and removing QT_QPA_PLATFORM keeps
    // this test's Qt platform choice from reaching the Windows program.
    QProcessEnvironment wineEnvironment() const
    {
        QProcessEnvironment environment = x.environment();
        environment.insert(QStringLiteral("WINEPREFIX"), prefix());
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return environment;
    }

    // Adds what nginx's clients need to the Wine environment, plus the CA file in the Z: form the
    // Windows program can read.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment environment = nginx.clientEnvironment(wineEnvironment());
        environment.insert(QStringLiteral("KAVRA_VODAVI_CA_CERTS"),
                           windowsPath(testDataPath(QStringLiteral("ca.pem"))));
        return environment;
    }

    // Called with "start" and "stop"; returns an empty string on success.
    QString runPrefixScript(const QString &command) const
    {
        return failureOf(runProgram(sourceTreePath(QStringLiteral("scripts/wine32-prefix")),
                                    {command, prefix()}, QString(), wineEnvironment()));
    }

    // A Windows program, or one of Wine's own (reg), run to its end in the prefix.
    ProgramRun wineRun(const QStringList &command) const
    {
        return runProgram(sourceTreePath(QStringLiteral("scripts/run-32bit")),
                          QStringList {QStringLiteral("wine")} + command, QString(),
                          wineEnvironment());
    }

    // Empty when the command succeeded, otherwise the failure text.
    QString wine(const QStringList &command) const { return failureOf(wineRun(command)); }

    // Returns reg query's whole printed output, so callers search it with contains; it is empty
    // when the key or value is missing and reg exits non-zero.
    QString registryValue(const QString &key, const QString &name) const
    {
        const ProgramRun run = wineRun(
            {QStringLiteral("reg"), QStringLiteral("query"), key, QStringLiteral("/v"), name});
        return run.exitCode == 0 ? QString::fromLocal8Bit(run.output) : QString();
    }

    // Closes the program's windows, as a player would: it saves what it has to and ends.
    void closeProgram() const
    {
        // Without /F, taskkill asks the windows to close instead of ending the process; the wait
        // allows 30 seconds and its result is ignored.
        wine({QStringLiteral("taskkill"), QStringLiteral("/IM"),
              QStringLiteral("Kavra Vodavi.exe")});
        (void)QTest::qWaitFor(
            [this] { return x.findWindows(QStringLiteral("^Kavra Vodavi$")).isEmpty(); }, 30000);
    }

    // Declared first, because members are built in declaration order and the next two take their
    // paths from it.
    QTemporaryDir work;
    DemoCatalogue demo {work.filePath(QStringLiteral("demo"))};
    LocalNginx nginx {work.filePath(QStringLiteral("nginx"))};
    XvfbSession x;
};

VODAVI_TEST_MAIN(WindowsProgramTest)
#include "tst_windowsprogram.moc"
