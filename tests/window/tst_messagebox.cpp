#include "ModalResponder.h"
#include "TestMain.h"
#include "window/MessageBox.h"

#include <QPlainTextEdit>

// A box's text shows as written, however long, without holding the window for long: the label
// of a box lays its text out again for each width the box tries, so a long text scrolls in a view
// of its own.
class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void longTextsScroll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("scrolled"); // empty: no view
        QTest::addColumn<int>("wrap"); // the view's QTextOption::WrapMode

        const QString lead =
            QStringLiteral("The mod has successfully installed. It has the following notes:");
        const QString notes = QStringLiteral("Sail well.\n");
        const QString words = QStringLiteral("Sail well. ").repeated(500);
        const QString word(5000, QLatin1Char('n'));
        QTest::newRow("short") << lead + "\n\n" + notes << lead + "\n\n" + notes << QString() << -1;
        QTest::newRow("long, after its first paragraph") << lead + "\n\n"
                + words << lead << words << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTest::newRow("long, without a paragraph")
            << words << QString() << words << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTest::newRow("a word longer than any line")
            << lead + "\n\n" + word << lead << word << int(QTextOption::WrapAnywhere);
    }

    void longTextsScroll()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, scrolled);
        QFETCH(int, wrap);
        ModalResponder responder;
        QString viewText;
        int viewWrap = -1;
        responder.expect([&](QWidget *box) {
            if (auto *view = box->findChild<QPlainTextEdit *>()) {
                QVERIFY(view->isReadOnly());
                QVERIFY(QTest::qWaitFor([view] { return !view->toPlainText().isEmpty(); }, 5000));
                viewText = view->toPlainText();
                viewWrap = int(view->wordWrapMode());
            }
            ModalResponder::pressOk()(box);
        });
        showMessageBox(nullptr, QMessageBox::Information, QStringLiteral("Mod information"), text);

        QCOMPARE(responder.seen().size(), 1);
        QCOMPARE(responder.seen().constFirst().text, label);
        QCOMPARE(viewText, scrolled);
        QCOMPARE(viewWrap, wrap);
    }
};

VODAVI_TEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
