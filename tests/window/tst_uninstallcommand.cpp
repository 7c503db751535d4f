/*
 * Exercises the uninstall command from the mod table's context menu in a test window. The setup
 * makes a recorded install of "textures" flagged as having run a patcher, and serves a two-mod
 * catalogue. The menu is opened both by mouse and by the menu key. ModalResponder answers each
 * confirmation box with the button queued by expect(), so every answer must be queued before the
 * action that opens the box. Declining must leave the tree and the stored version alone. Accepting
 * must restore the tree captured before installation, clear the version, post two status lines and
 * never show the cancel button.
 */
#include "ModalResponder.h"
#include "RecordedInstall.h"
#include "TestJson.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TestWindow.h"
#include "base/records/InstalledVersions.h"
#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

namespace {

// One catalogue entry whose sha256 field is sha256Text of the id's UTF-8 bytes; its version "1.0"
// equals the version recorded for "textures" below.
QJsonObject modObject(const QString &id, const QString &name)
{
    return QJsonObject {{QStringLiteral("id"), id},
                        {QStringLiteral("displayName"), name},
                        {QStringLiteral("version"), QStringLiteral("1.0")},
                        {QStringLiteral("sha256"), sha256Text(id.toUtf8())}};
}

ModalResponder::Answer press(QMessageBox::StandardButton button)
{
    // The responder calls this with the modal it caught; QVERIFY2 returns from the void lambda on
    // failure, so a widget that is not a message box fails the test without any click.
    return [button](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY2(box, "expected a message box");
        box->button(button)->click();
    };
}

// The menu as the table shows it on a right click on the row, or on the menu key.
QMenu *openMenu(QTableView *table, int row, QContextMenuEvent::Reason reason)
{
    // Clicking the row's first cell selects it first, so the menu acts on that row.
    const QPoint cell = table->visualRect(table->model()->index(row, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // A mouse-reason event goes to the viewport, as a real right click would; a keyboard one goes
    // to the table itself.
    QWidget *receiver = reason == QContextMenuEvent::Mouse ? table->viewport() : table;
    QContextMenuEvent event(reason, cell, receiver->mapToGlobal(cell));
    QApplication::sendEvent(receiver, &event);
    // Null when no popup opened; every caller checks the result with QVERIFY.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

class UninstallCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void contextMenuAndConfirmation()
    {
        auto game = std::make_unique<TestGameDirectory>();
        auto responder = std::make_unique<ModalResponder>();
        const QDir gameDirectory(game->path());
        QVERIFY(writeTree(game->path(), {{QStringLiteral("data/base.pak"), "base"}}));
        // The uninstall must bring the directory back to exactly this snapshot, checked near the
        // end.
        const Tree before = readTree(game->path());
        {
            // Scoped so the extracted files are deleted once installRecorded has taken what it
            // needs from them.
            QTemporaryDir extracted;
            QVERIFY(writeTree(extracted.path(),
                              {{QStringLiteral("data/base.pak"), "textured"},
                               {QStringLiteral("new.txt"), "new"}}));
            RecordHead patched;
            // This flag makes the confirmation box add the patcher paragraph compared further
            // down.
            patched.ranPatcher = true;
            // An empty string from installRecorded means success.
            QCOMPARE(installRecorded(gameDirectory, QStringLiteral("textures"),
                                     QDir(extracted.path()), patched),
                     QString());
            recordInstalledVersion(QStringLiteral("textures"), QStringLiteral("1.0"));
        }
        const Tree installed = readTree(game->path());
        const QByteArray catalogue =
            QJsonDocument(
                QJsonArray {QJsonObject {
                    {QStringLiteral("name"), QStringLiteral("Mods")},
                    {QStringLiteral("mods"),
                     QJsonArray {
                         modObject(QStringLiteral("textures"), QStringLiteral("HD Textures")),
                         modObject(QStringLiteral("maps"), QStringLiteral("Maps"))}}}})
                .toJson();
        auto window = startReadyTestWindow(*responder, *game, catalogue);
        // Drops any boxes seen while the window started, so seen() counts only those raised by the
        // menu steps.
        responder->clear();
        QTableView *table = currentModlistTable(tabsOf(*window));
        QVERIFY(table);

        // Never installed through a record: nothing to take back.
        QMenu *menu = openMenu(table, 1, QContextMenuEvent::Keyboard);
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Uninstall"));
        QVERIFY(!menu->actions().first()->isEnabled());
        menu->close();

        // Declined: nothing changes.
        responder->expect(press(QMessageBox::No));
        menu = openMenu(table, 0, QContextMenuEvent::Mouse);
        QVERIFY(menu);
        QVERIFY(menu->actions().first()->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(menu->actions().first()).center());
        // QTRY waits because the box is answered only after the click has been processed.
        QTRY_COMPARE(responder->seen().size(), 1);
        QCOMPARE(readTree(game->path()), installed);
        QCOMPARE(installedVersion(QStringLiteral("textures")).toString(), QStringLiteral("1.0"));

        // Collects every status message in order.
        QStringList lines;
        const auto *cancel = window->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        bool cancelOffered = false;
        connect(window->statusBar(), &QStatusBar::messageChanged, this,
                [&lines, &cancelOffered, cancel](const QString &line) {
                    lines << line;
                    // cancelOffered latches true if the cancel button is visible when any message
                    // arrives.
                    cancelOffered = cancelOffered || cancel->isVisible();
                });
        responder->expect(press(QMessageBox::Yes));
        menu = openMenu(table, 0, QContextMenuEvent::Keyboard);
        QVERIFY(menu);
        menu->actions().first()->trigger();
        // Waits for exactly two messages: the start line and "Done.".
        QTRY_COMPARE(lines.size(), 2);
        QCOMPARE(lines,
                 QStringList(
                     {QStringLiteral("Uninstalling \"HD Textures\"..."), QStringLiteral("Done.")}));
        QVERIFY(!cancelOffered); // nothing stops an uninstallation half way
        const SeenModal &box = responder->seen().last();
        QCOMPARE(box.icon, int(QMessageBox::Question));
        QCOMPARE(box.title, QStringLiteral("Uninstall"));
        QCOMPARE(box.text,
                 QStringLiteral("Uninstall \"HD Textures\"? Its files are taken out of the game "
                                "directory and the files it replaced or removed are put back.\n\n"
                                "This mod ran a patcher when it was installed: the patcher's "
                                "changes cannot be taken back."));
        QCOMPARE(readTree(game->path()), before);
        QVERIFY(!installedVersion(QStringLiteral("textures")).isValid());
        // Column 2 of row 0 holds no value once the version record is gone.
        QVERIFY(!table->model()->index(0, 2).data().isValid());
        // A progress maximum of 1 with the tabs enabled means the window is idle again.
        QCOMPARE(progressBarOf(*window)->maximum(), 1);
        QVERIFY(tabsOf(*window)->isEnabled());

        menu = openMenu(table, 0, QContextMenuEvent::Mouse);
        QVERIFY(menu);
        // With the record gone, row 0 has nothing to take back, so Uninstall is disabled.
        QVERIFY(!menu->actions().first()->isEnabled());
        menu->close();
        closeTestWindow(window, responder, game);
    }
};

VODAVI_TEST_MAIN(UninstallCommandTest)
#include "tst_uninstallcommand.moc"
