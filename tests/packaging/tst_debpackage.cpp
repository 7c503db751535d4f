/*
 * Checks the built .deb as a player meets it. dpkg-deb reads its control fields and unpacks it
 * once into a temporary root, which every later slot reads. The file list and icons are checked,
 * and the desktop entry and metainfo go through their validators. The unpacked program is started
 * against a local nginx serving a published demo catalogue, and its exact requests are checked.
 */
#include "AccessibilityBus.h"
#include "DemoCatalogue.h"
#include "ExternalProgram.h"
#include "InstalledFiles.h"
#include "LocalNginx.h"
#include "PlayerSteps.h"
#include "TestMain.h"
#include "TestTree.h"
#include "XvfbSession.h"
#include "gamedir/GameDirectorySettings.h"

#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The package path is fixed at build time from the packaging macros.
const QString deb = QStringLiteral(VODAVI_PACKAGES_DIR "/" VODAVI_DEB_FILE_NAME);

QString debField(const QString &field)
{
    const ProgramRun run =
        runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, field});
    // trimmed drops dpkg-deb's trailing newline. When dpkg-deb cannot run, the failure text comes
    // back in place of a value, so the pattern check fails and prints it.
    return run.ran ? QString::fromUtf8(run.output).trimmed() : run.failure;
}

} // namespace

// The .deb as a player on Debian meets it: what it declares and holds, its desktop entry and
// metainfo as the validators see them, and its program, unpacked with dpkg-deb -x into a temporary
// root, started on a private display against a published catalogue until it says "Ready.".
class DebPackageTest : public QObject
{
    Q_OBJECT

private slots:
    // Unpacking happens once here; root lives as long as the test object, so every later slot sees
    // the same tree.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(deb), qPrintable(deb + QStringLiteral(" was not made")));
        const ProgramRun unpack =
            runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root.path()});
        QVERIFY2(unpack.ran && unpack.exitCode == 0, qPrintable(unpack.failure + unpack.errors));
    }

    void declaresItselfAndItsDependencies_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        // Patterns are anchored, so the field must be exactly this value.
        QTest::newRow("Package") << "Package"
                                 << "^kavra-vodavi$";
        QTest::newRow("Version") << "Version"
                                 << QLatin1Char('^') + QCoreApplication::applicationVersion()
                + QLatin1Char('$');
        QTest::newRow("Section") << "Section"
                                 << "^utils$";
        // From the binaries, by dpkg-shlibdeps.
        for (const char *library : {"libc6", "libstdc\\+\\+6", "libqt5core5a", "libqt5gui5",
                                    "libqt5network5", "libqt5widgets5", "libarchive13", "libssl3"})
            QTest::addRow("Depends on %s", library)
                << "Depends" << QStringLiteral("(^|, )%1 \\(>= [^)]+\\)").arg(library);
        QTest::newRow("Recommends") << "Recommends"
                                    << "^wine, wine32$";
    }

    void declaresItselfAndItsDependencies()
    {
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        const QString value = debField(field);
        QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(value));
    }

    void holdsTheProgramAndItsDesktopFiles()
    {
        // The unpacked tree must hold exactly the expected files under usr/, nothing more or less.
        QCOMPARE(filesUnder(root.path()), installedFiles(QStringLiteral("usr/")));

        QVERIFY(QFileInfo(root.filePath(QStringLiteral("usr/bin/kavra-vodavi"))).isExecutable());
        // Wine reads the host; nothing executes it directly.
        QVERIFY(!QFileInfo(root.filePath(
                               QStringLiteral("usr/libexec/kavra-vodavi/vodavi-patcher-host.exe")))
                     .isExecutable());
        for (const int size : iconSizes) {
            const QImage icon(root.filePath(
                QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId)));
            // Each PNG must be as large as its folder says, e.g. 48x48 under 48x48.
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    void desktopEntryAndMetainfoAreValid_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop-file-validate")
            << "desktop-file-validate"
            << QStringList {
                   root.filePath(QStringLiteral("usr/share/applications/%1.desktop").arg(appId))};
        // --no-net keeps appstreamcli from checking anything over the network.
        QTest::newRow("appstreamcli")
            << "appstreamcli"
            << QStringList {
                   QStringLiteral("validate"), QStringLiteral("--no-net"),
                   root.filePath(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(appId))};
    }

    void desktopEntryAndMetainfoAreValid()
    {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        const ProgramRun run = runProgram(validator, arguments);
        QVERIFY2(run.ran, qPrintable(run.failure));
        QVERIFY2(run.exitCode == 0, run.output + run.errors);
    }

    // The order matters: the catalogue is made and published before nginx serves its tree, and the
    // bus is started on the Xvfb display the program will use.
    void startsAndReachesReady()
    {
        QTemporaryDir work;
        QVERIFY(LocalNginx::openToNginx(work.path()));
        const DemoCatalogue demo(work.path());
        const QString made = demo.make();
        QVERIFY2(made.isEmpty(), qPrintable(made));
        const QString published = demo.publish();
        QVERIFY2(published.isEmpty(), qPrintable(published));
        LocalNginx nginx(work.filePath(QStringLiteral("nginx")));
        QVERIFY2(nginx.start(demo.tree()), qPrintable(nginx.error()));
        XvfbSession x;
        QVERIFY2(x.start(), qPrintable(x.error()));
        AccessibilityBus bus;
        QVERIFY2(bus.start(x), qPrintable(bus.error()));
        // Stores the demo game's directory so that the prompt comes up pre-filled; sync writes it
        // to disk before the program reads its settings.
        rememberGameDirectory(demo.game());
        QSettings().sync();

        QProcess app;
        // The program gets nginx's client settings layered over the bus environment, and its
        // output is forwarded into the test log.
        app.setProcessEnvironment(nginx.clientEnvironment(bus.environment()));
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(root.filePath(QStringLiteral("usr/bin/kavra-vodavi")), QStringList());
        QVERIFY(app.waitForStarted());
        const QString failure = acceptPromptUntilReady(x, bus);
        // The program is ended before the verdict, because a failing QVERIFY2 returns from the
        // slot and would leave it running.
        app.terminate();
        app.waitForFinished(30000);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        const QString version = QCoreApplication::applicationVersion();
        // Exactly two requests, in this order, each answered 200 and carrying the version.
        QCOMPARE(nginx.requests(),
                 QStringList(
                     {QStringLiteral("GET /api/core-versions?vodavi-version=%1 200").arg(version),
                      QStringLiteral("GET /api/modlist?vodavi-version=%1 200").arg(version)}));
    }

private:
    // The temporary root into which initTestCase unpacks the package.
    QTemporaryDir root;
};

VODAVI_TEST_MAIN(DebPackageTest)
#include "tst_debpackage.moc"
