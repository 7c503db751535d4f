#include "DemoCatalogue.h"
#include "LocalNginx.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestTree.h"
#include "XvfbSession.h"
#include "gamedir/GameDirectorySettings.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Install button's centre, from the window's bottom-right corner (above the status bar).
// The catalogue table keeps Tab for moving between its cells, Qt's default for table views, and
// the button has no mnemonic: no key reaches it, so it is clicked.
const QPoint installButton(51, 46);

} // namespace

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
        // nginx, started as root, reads the tree as "nobody".
        QVERIFY(QFile::setPermissions(
            work.path(), QFile::permissions(work.path()) | QFile::ReadOther | QFile::ExeOther));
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

        const QString prompt = x.waitForWindow(QStringLiteral("^Kavra Installation Directory$"));
        QVERIFY2(!prompt.isEmpty(), "the directory prompt never appeared");
        QVERIFY(x.focusAndType(prompt, {QStringLiteral("Return")}));
        const QString window = x.waitForWindow(QStringLiteral("^Kavra Vodavi$"));
        QVERIFY2(!window.isEmpty(), "the main window never appeared");
        QVERIFY2(QTest::qWaitFor([&] { return accessLog().contains("/api/modlist"); }, 30000),
                 "the catalogue was never requested");

        // The tabs appear a moment after nginx has logged the catalogue; until then the keys find
        // no table and Install stays disabled, so they are sent again. Tab enters the table (or
        // moves within it), Ctrl+Home goes to its first cell without selecting, space selects
        // that row. Each try waits long enough for an installation that did start: keys sent
        // while the notes are open would go to them.
        QString box;
        const bool boxShown = QTest::qWaitFor(
            [&] {
                x.focusAndType(
                    window,
                    {QStringLiteral("Tab"), QStringLiteral("ctrl+Home"), QStringLiteral("space")});
                x.clickFromBottomRight(window, installButton);
                box = x.waitForWindow(QStringLiteral("^(Mod information|Error)$"), 10000);
                return !box.isEmpty();
            },
            100000);
        QVERIFY2(x.screenshot(screenshotPath()),
                 "import (imagemagick) could not take the screenshot");
        qInfo("screenshot: %s", qPrintable(screenshotPath()));
        QVERIFY2(boxShown, "neither the notes nor an error appeared; see the screenshot");
        QVERIFY2(x.findWindows(QStringLiteral("^Error$")).isEmpty(),
                 "the installation ended with an error box; see the screenshot");

        // A key that comes before Qt has taken the focus to the box goes to the main window,
        // which the box blocks: Return is sent until the box has gone.
        QVERIFY2(
            QTest::qWaitFor(
                [&] {
                    x.focusAndType(box, {QStringLiteral("Return")});
                    return QTest::qWaitFor(
                        [&] {
                            return x.findWindows(QStringLiteral("^Mod information$")).isEmpty();
                        },
                        2000);
                },
                30000),
            "Return did not close the notes");
        const QString loader = game() + QStringLiteral("/dinput8.dll");
        QVERIFY2(QTest::qWaitFor(
                     [&] { return accessLog().contains("id=mod-loader") && QFile::exists(loader); },
                     60000),
                 "the mod loader was not installed");
        app.terminate();
        QVERIFY(app.waitForFinished(30000));

        QCOMPARE(
            filesUnder(game()),
            QStringList({QStringLiteral(".kavra-vodavi/%1/record.json")
                             .arg(QString::fromLatin1(QByteArray("night-market").toHex())),
                         QStringLiteral("Velmora.exe"), QStringLiteral("data/market/stalls.ini"),
                         QStringLiteral("dinput8.dll"), QStringLiteral("night-market.patch"),
                         QStringLiteral("sound/harbour-bells.ogg"),
                         QStringLiteral("textures/market/awnings.dds")}));
        QCOMPARE(QString::fromUtf8(readFile(game() + QStringLiteral("/night-market.patch"))),
                 QStringLiteral("stalls open at dusk in Z:") + game());
        for (const QString &file : {QStringLiteral("data/market/stalls.ini"),
                                    QStringLiteral("textures/market/awnings.dds")})
            QCOMPARE(readFile(game() + QLatin1Char('/') + file),
                     readFile(sources() + QStringLiteral("/night-market/") + file));
        QCOMPARE(readFile(loader), readFile(sources() + QStringLiteral("/loader/dinput8.dll")));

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
    QString sources() const { return demo.sources(); }
    QString game() const { return demo.game(); }
    QString tree() const { return demo.tree(); }
    QByteArray accessLog() const { return readFile(nginx.accessLogPath()); }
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
