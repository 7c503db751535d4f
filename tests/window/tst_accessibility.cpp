#include "ModalResponder.h"
#include "TestJson.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "window/KavraVodavi.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>

namespace {

// Ten rows: a table that Tab walks cell by cell would hold the focus for thirty presses.
QByteArray catalogue()
{
    QJsonArray mods;
    for (int i = 0; i < 10; ++i) {
        const QString id = QStringLiteral("mod-%1").arg(i);
        mods.append(QJsonObject {{QStringLiteral("id"), id},
                                 {QStringLiteral("displayName"), id},
                                 {QStringLiteral("version"), QStringLiteral("1.0")},
                                 {QStringLiteral("sha256"), sha256Text(id.toUtf8())},
                                 {QStringLiteral("notes"), QStringLiteral("Notes")}});
    }
    return QJsonDocument(QJsonArray {QJsonObject {{QStringLiteral("name"), QStringLiteral("Maps")},
                                                  {QStringLiteral("mods"), mods}}})
        .toJson();
}

// What a player can reach with the keyboard: shown, enabled and taking focus by Tab; a widget
// that hands its focus to another (the tabs to their bar) is reached through that one.
QList<QWidget *> controlsOf(const QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy())
            controls << widget;
    }
    return controls;
}

QString nameOf(const QWidget *control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

} // namespace

// A player with a screen reader or without a mouse uses the whole window.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlIsNamedAndReachedByTab()
    {
        TestGameDirectory game;
        ModalResponder responder;
        auto window = startReadyTestWindow(responder, game, catalogue());
        modLoaderBannerOf(*window)->show();
        launchOptionsBannerOf(*window)->show();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *table = window->findChild<QTableView *>(QStringLiteral("modlistTable"));
        table->selectRow(0);

        const QList<QWidget *> controls = controlsOf(*window);
        QVERIFY(controls.size() >= 8);
        for (QWidget *control : controls) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(nameOf(control) + QStringLiteral(" has no accessible name")));
        }

        table->setFocus();
        QSet<QWidget *> reached;
        for (int i = 0; i < 2 * controls.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        for (QWidget *control : controls)
            QVERIFY2(reached.contains(control),
                     qPrintable(nameOf(control) + QStringLiteral(" is never reached by Tab")));
        QVERIFY(responder.unexpected().isEmpty());
    }
};

VODAVI_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
