#include "DemoInstallSteps.h"

#include "DemoCatalogue.h"
#include "LocalNginx.h"
#include "TestTree.h"
#include "XvfbSession.h"

#include <QFile>
#include <QtTest>

namespace {

// The Install button's centre, from the window's bottom-right corner (above the status bar).
// The catalogue table keeps Tab for moving between its cells, Qt's default for table views, and
// the button has no mnemonic: no key reaches it, so it is clicked.
const QPoint installButton(51, 46);

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString installFirstDemoModAsAPlayer(const XvfbSession &x, const LocalNginx &nginx,
                                     const QString &gameDirectory, const QString &screenshotPath)
{
    const QString prompt = x.waitForWindow(QStringLiteral("^Kavra Installation Directory$"));
    if (prompt.isEmpty())
        return QStringLiteral("the directory prompt never appeared");
    x.focusAndType(prompt, {QStringLiteral("Return")});
    const QString window = x.waitForWindow(QStringLiteral("^Kavra Vodavi$"));
    if (window.isEmpty())
        return QStringLiteral("the main window never appeared");
    const auto accessLog = [&nginx] { return readFile(nginx.accessLogPath()); };
    if (!QTest::qWaitFor([&] { return accessLog().contains("/api/modlist"); }, 60000))
        return QStringLiteral("the catalogue was never requested");

    // The tabs appear a moment after nginx has logged the catalogue; until then the keys find
    // no table and Install stays disabled, so they are sent again. Tab enters the table (or
    // moves within it), Ctrl+Home goes to its first cell without selecting, space selects
    // that row. Once the archive was asked for, the installation started: no more keys, which
    // would go to the notes once they are open, and no second Install on a slow machine.
    QString box;
    const bool boxShown = QTest::qWaitFor(
        [&] {
            if (!accessLog().contains("/api/download-mod?id=")) {
                x.focusAndType(
                    window,
                    {QStringLiteral("Tab"), QStringLiteral("ctrl+Home"), QStringLiteral("space")});
                x.clickFromBottomRight(window, installButton);
            }
            box = x.waitForWindow(QStringLiteral("^(Mod information|Error)$"), 10000);
            return !box.isEmpty();
        },
        100000);
    if (!x.screenshot(screenshotPath))
        return QStringLiteral("import (imagemagick) could not take the screenshot");
    qInfo("screenshot: %s", qPrintable(screenshotPath));
    if (!boxShown)
        return QStringLiteral("neither the notes nor an error appeared; see the screenshot");
    if (!x.findWindows(QStringLiteral("^Error$")).isEmpty())
        return QStringLiteral("the installation ended with an error box; see the screenshot");

    // A key that comes before Qt has taken the focus to the box goes to the main window,
    // which the box blocks: Return is sent until the box has gone.
    if (!QTest::qWaitFor(
            [&] {
                x.focusAndType(box, {QStringLiteral("Return")});
                return QTest::qWaitFor(
                    [&] { return x.findWindows(QStringLiteral("^Mod information$")).isEmpty(); },
                    2000);
            },
            30000))
        return QStringLiteral("Return did not close the notes");
    const QString loader = gameDirectory + QStringLiteral("/dinput8.dll");
    if (!QTest::qWaitFor(
            [&] { return accessLog().contains("id=mod-loader") && QFile::exists(loader); }, 60000))
        return QStringLiteral("the mod loader was not installed");
    return QString();
}

QStringList differencesAfterTheDemoInstall(const DemoCatalogue &demo)
{
    QStringList differences;
    const QStringList files = filesUnder(demo.game());
    const QStringList expectedFiles {
        QStringLiteral(".kavra-vodavi/%1/record.json")
            .arg(QString::fromLatin1(QByteArray("night-market").toHex())),
        QStringLiteral("Velmora.exe"),
        QStringLiteral("data/market/stalls.ini"),
        QStringLiteral("dinput8.dll"),
        QStringLiteral("night-market.patch"),
        QStringLiteral("sound/harbour-bells.ogg"),
        QStringLiteral("textures/market/awnings.dds")};
    if (files != expectedFiles)
        differences << QStringLiteral("files: ") + files.join(QStringLiteral(", "));
    // The patcher writes the game directory it was given, as a Windows path.
    const QByteArray patch = readFile(demo.game() + QStringLiteral("/night-market.patch"));
    if (patch != "stalls open at dusk in Z:" + QFile::encodeName(demo.game()))
        differences << QStringLiteral("night-market.patch: ") + QString::fromUtf8(patch);
    const QStringList copies {QStringLiteral("night-market/data/market/stalls.ini"),
                              QStringLiteral("night-market/textures/market/awnings.dds"),
                              QStringLiteral("loader/dinput8.dll")};
    for (const QString &source : copies) {
        const QString installed = source.mid(source.indexOf(QLatin1Char('/')) + 1);
        if (readFile(demo.game() + QLatin1Char('/') + installed)
            != readFile(demo.sources() + QLatin1Char('/') + source))
            differences << installed + QStringLiteral(" differs from its source");
    }
    return differences;
}
