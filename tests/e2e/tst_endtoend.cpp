#include "DemoCatalogue.h"
#include "DemoInstallSteps.h"
#include "LocalNginx.h"
#include "TestData.h"
#include "TestMain.h"
#include "XvfbSession.h"
#include "gamedir/GameDirectorySettings.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

// The real program against nginx serving a tree published by vodavi-publish, on a private X
// display, played as a player would: the demo catalogue of scripts/demo-catalogue, whose first mod
// brings a signed 32-bit patcher and notes, and its game directory, whose "mods" folder makes the
// mod loader follow. The program is the one built with the test certificate pinned, which signs the
// patcher; it runs its patcher through Wine in the run's prefix.
class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(LocalNginx::openToNginx(work.path()));
        const QString made = demo.make();
        QVERIFY2(made.isEmpty(), qPrintable(made));
        const QString published = demo.publish();
        QVERIFY2(published.isEmpty(), qPrintable(published));
        QVERIFY2(nginx.start(tree()), qPrintable(nginx.error()));
        QVERIFY2(x.start(), qPrintable(x.error()));

        rememberGameDirectory(game());
        QSettings().sync();
    }

    void installsTheFirstModAsAPlayerWould()
    {
        QProcess app;
        app.setProcessEnvironment(nginx.clientEnvironment(x.environment()));
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        // Through scripts/run-32bit alone, not the whole test: nginx, started by the test as root,
        // serves as "nobody", whom the wrapper's namespace does not know.
        app.start(sourceTreePath(QStringLiteral("scripts/run-32bit")),
                  {testKeysApplicationBinaryPath()});
        QVERIFY(app.waitForStarted());

        const QString played = installFirstDemoModAsAPlayer(x, nginx, game(), screenshotPath());
        QVERIFY2(played.isEmpty(), qPrintable(played));
        app.terminate();
        QVERIFY(app.waitForFinished(30000));

        QCOMPARE(differencesAfterTheDemoInstall(demo), QStringList());

        QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME")
                               + QStringLiteral("/Tessvik/Kavra Vodavi.conf"),
                           QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("kavra/install_dir")).toString(), game());
        settings.beginGroup(QStringLiteral("installed"));
        QCOMPARE(settings.childKeys(), QStringList {QStringLiteral("night-market")});
        QCOMPARE(settings.value(QStringLiteral("night-market")).toString(), QStringLiteral("1.4"));
        settings.endGroup();

        const QString version = QCoreApplication::applicationVersion();
        QCOMPARE(nginx.requests(),
                 QStringList(
                     {QStringLiteral("GET /api/core-versions?vodavi-version=%1 200").arg(version),
                      QStringLiteral("GET /api/modlist?vodavi-version=%1 200").arg(version),
                      QStringLiteral("GET /api/download-mod?id=night-market 200"),
                      QStringLiteral("GET /api/download-mod?id=mod-loader 200")}));
    }

private:
    QString game() const { return demo.game(); }
    QString tree() const { return demo.tree(); }
    QString screenshotPath() const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/tst_endtoend.png");
    }

    QTemporaryDir work;
    DemoCatalogue demo {work.path()};
    LocalNginx nginx {work.filePath(QStringLiteral("nginx"))};
    XvfbSession x;
};

VODAVI_TEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
