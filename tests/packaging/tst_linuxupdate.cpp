#include "AccessibilityBus.h"
#include "AnsweredRun.h"
#include "DemoCatalogue.h"
#include "ExternalProgram.h"
#include "InstalledFiles.h"
#include "LocalNginx.h"
#include "PlayerSteps.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestTree.h"
#include "XvfbSession.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <signal.h>

namespace {

const QString installerName = QStringLiteral(VODAVI_LINUX_INSTALLER_NAME);

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The processes that run the program at this path: those that the installer started.
QList<qint64> processesOf(const QString &program)
{
    const QString executable = QFileInfo(program).canonicalFilePath();
    QList<qint64> pids;
    if (executable.isEmpty())
        return pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid
            && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == executable)
            pids << pid;
    }
    return pids;
}

} // namespace

// An outdated build updates itself as a player on Linux meets it. nginx serves a tree whose
// release names this build's Linux installer, signed by vodavi-publish. The outdated program
// (version 1.1.1, the test keys built in), installed under ~/.local of a temporary HOME, downloads
// the installer, checks its signature, runs it and exits; the installer replaces the older copy,
// keeps the settings and starts the new version, which reaches "Ready." against the same tree. A
// tampered installer is refused and nothing is installed.
class LinuxUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(packagedInstaller()),
                 qPrintable(packagedInstaller() + QStringLiteral(" was not made")));
        QVERIFY2(x.start(), qPrintable(x.error()));
        QVERIFY2(bus.start(x), qPrintable(bus.error()));
    }

    void updatesItself_data()
    {
        QTest::addColumn<bool>("tampered");
        QTest::newRow("signed installer") << false;
        QTest::newRow("one byte of the installer changed") << true;
    }

    void updatesItself()
    {
        QFETCH(bool, tampered);

        QTemporaryDir work;
        QVERIFY(LocalNginx::openToNginx(work.path()));
        const DemoCatalogue demo(work.filePath(QStringLiteral("demo")));
        QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("demo"))));
        const QString made = demo.make();
        QVERIFY2(made.isEmpty(), qPrintable(made));
        // The port is known once nginx listens, and the installers' addresses need it.
        LocalNginx nginx(work.filePath(QStringLiteral("nginx")));
        QVERIFY2(nginx.start(demo.tree()), qPrintable(nginx.error()));
        // No Windows installer can be built here; the Linux build never reads its record.
        const QString windowsInstaller = work.filePath(QStringLiteral("kavra-vodavi-setup.exe"));
        QVERIFY(writeFile(windowsInstaller, "MZ stands in for the Windows installer"));
        const QJsonObject release {
            {QStringLiteral("version"), QCoreApplication::applicationVersion()},
            {QStringLiteral("installer"), windowsInstaller},
            {QStringLiteral("linuxInstaller"), packagedInstaller()},
            {QStringLiteral("signingKey"), testDataPath(QStringLiteral("update.key"))}};
        const QString published =
            demo.publish(release, {QStringLiteral("--base-url"), nginx.baseUrl()});
        QVERIFY2(published.isEmpty(), qPrintable(published));
        if (tampered)
            QVERIFY(demo.tamperWith(QStringLiteral("installer/") + installerName));

        // The player's home: the older copy installed under ~/.local, the game directory and one
        // installed mod remembered.
        const QString home = work.filePath(QStringLiteral("home"));
        const QString program = home + QStringLiteral("/.local/bin/kavra-vodavi");
        const QByteArray outdated = readFile(QStringLiteral(VODAVI_OUTDATED_APP_BINARY));
        QVERIFY(writeFile(program, outdated));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        const QString settingsPath = home + QStringLiteral("/.config/Tessvik/Kavra Vodavi.conf");
        {
            QSettings settings(settingsPath, QSettings::IniFormat);
            settings.setValue(QStringLiteral("kavra/install_dir"), demo.game());
            settings.setValue(QStringLiteral("installed/night-market"), QStringLiteral("1.3"));
        }
        QProcessEnvironment environment = nginx.clientEnvironment(bus.environment());
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));

        const auto endNewVersion = qScopeGuard([&] {
            for (const qint64 pid : processesOf(program))
                ::kill(pid_t(pid), SIGTERM);
        });
        const QString prompt = QStringLiteral("Kavra Installation Directory");
        const QString outdatedBox = QStringLiteral("Outdated");
        const QString error = QStringLiteral("Error");
        const AnsweredRun run =
            runAnsweringBoxes(x, {program}, environment, {prompt, outdatedBox, error});
        QVERIFY2(run.exited, qPrintable(run.boxes.join(QLatin1Char(','))));
        QCOMPARE(run.exitCode, 0);
        const QStringList boxes = tampered ? QStringList({prompt, outdatedBox, error})
                                           : QStringList({prompt, outdatedBox});
        QCOMPARE(run.boxes, boxes);

        const QString oldVersion = QStringLiteral("1.1.1");
        const QString newVersion = QCoreApplication::applicationVersion();
        const QStringList updateRequests {
            QStringLiteral("GET /api/core-versions?vodavi-version=%1 200").arg(oldVersion),
            QStringLiteral("GET /installer/%1 200").arg(installerName)};
        if (tampered) {
            // The installer never ran: the older copy stays, alone.
            QCOMPARE(readFile(program), outdated);
            QStringList files = filesUnder(home + QStringLiteral("/.local"));
            QCOMPARE(takeRunLogs(files, QString()), 1);
            QCOMPARE(files, QStringList {QStringLiteral("bin/kavra-vodavi")});
            QVERIFY(processesOf(program).isEmpty());
            QCOMPARE(nginx.requests(), updateRequests);
            return;
        }

        const QString failure = acceptPromptUntilReady(x, bus);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QStringList newVersionRequests {
            QStringLiteral("GET /api/core-versions?vodavi-version=%1 200").arg(newVersion),
            QStringLiteral("GET /api/modlist?vodavi-version=%1 200").arg(newVersion)};
        QCOMPARE(nginx.requests(), updateRequests + newVersionRequests);
        QCOMPARE(processesOf(program).size(), 1);

        // Beside what the installer put there, the program's own data: the catalogue it kept and
        // the logs of both versions' runs.
        QStringList expectedFiles = installedFiles(QString())
            << QStringLiteral("share/Tessvik/Kavra Vodavi/kept-documents/catalogue");
        expectedFiles.sort();
        QStringList files = filesUnder(home + QStringLiteral("/.local"));
        QCOMPARE(takeRunLogs(files, QString()), 2);
        QCOMPARE(files, expectedFiles);
        QVERIFY(readFile(program) != outdated);

        // The desktop entry names the program by its full path: ~/.local/bin may not be in PATH.
        const QString entry =
            home + QStringLiteral("/.local/share/applications/%1.desktop").arg(appId);
        QVERIFY2(readFile(entry).contains("\nExec=\"" + QFile::encodeName(program) + "\"\n"),
                 readFile(entry));
        const ProgramRun validate = runProgram(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY2(validate.ran, qPrintable(validate.failure));
        QVERIFY2(validate.exitCode == 0, validate.output + validate.errors);

        QSettings settings(settingsPath, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("kavra/install_dir")).toString(), demo.game());
        QCOMPARE(settings.value(QStringLiteral("installed/night-market")).toString(),
                 QStringLiteral("1.3"));
    }

private:
    static QString packagedInstaller()
    {
        return QStringLiteral(VODAVI_PACKAGES_DIR "/") + installerName;
    }

    XvfbSession x;
    AccessibilityBus bus;
};

VODAVI_TEST_MAIN(LinuxUpdateTest)
#include "tst_linuxupdate.moc"
