/*
 * Checks the pane that shows the selected catalogue row's size and notes before Install. init
 * serves two categories: Maps holds told, which has notes and a size, and untold, which has
 * neither; Sounds holds sized, whose size is 0. It then finds the pane, the size label and the
 * notes view by object name. selectRow selects through the current tab's selection model, and the
 * pane is expected to follow both the selection and the current tab.
 */
#include "ModalResponder.h"
#include "TestJson.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// Markup, an ampersand and a right-to-left mark, each to be shown as written.
const QString notes =
    QStringLiteral("Fish & Chips <b>bold</b>\n\u200Fright to left\nSee <a href=\"x\">x</a>");
// In bytes. The label is compared with QLocale's own formatting of this value, so the check holds
// in any locale.
const qint64 size = 1536000;

// Each mod gets its id as display name, version 1.0 and a digest of the id's bytes; details then
// add keys or replace these.
QJsonObject mod(const QString &id, const QJsonObject &details = QJsonObject())
{
    QJsonObject object {{QStringLiteral("id"), id},
                        {QStringLiteral("displayName"), id},
                        {QStringLiteral("version"), QStringLiteral("1.0")},
                        {QStringLiteral("sha256"), sha256Text(id.toUtf8())}};
    for (auto key = details.begin(); key != details.end(); ++key)
        object.insert(key.key(), key.value());
    return object;
}

QJsonObject category(const QString &name, const QJsonArray &mods)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("mods"), mods}};
}

} // namespace

// The pane under the tabs shows what the catalogue tells of the selected mod before Install.
class ModDetailsPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        const QJsonArray catalogue {
            category(QStringLiteral("Maps"),
                     {mod(QStringLiteral("told"),
                          {{QStringLiteral("notes"), notes}, {QStringLiteral("size"), size}}),
                      mod(QStringLiteral("untold"))}),
            category(QStringLiteral("Sounds"),
                     {mod(QStringLiteral("sized"), {{QStringLiteral("size"), 0}})})};
        game = std::make_unique<TestGameDirectory>();
        responder = std::make_unique<ModalResponder>();
        window = startReadyTestWindow(*responder, *game, QJsonDocument(catalogue).toJson());
        pane = window->findChild<QWidget *>(QStringLiteral("modDetailsPane"));
        sizeLabel = window->findChild<QLabel *>(QStringLiteral("modSizeLabel"));
        notesView = window->findChild<QPlainTextEdit *>(QStringLiteral("modNotesView"));
        // A renamed widget fails here instead of crashing a later test.
        QVERIFY(pane && sizeLabel && notesView);
    }

    void cleanup() { closeTestWindow(window, responder, game); }

    void showsTheSelectedModAsWritten()
    {
        // Nothing is selected after start, so there is no pane.
        QVERIFY(pane->isHidden());
        selectRow(0);
        QVERIFY(!pane->isHidden());
        QVERIFY(!sizeLabel->isHidden());
        QCOMPARE(sizeLabel->text(), QStringLiteral("Size: ") + QLocale().formattedDataSize(size));
        // Plain text keeps the label from interpreting markup.
        QCOMPARE(sizeLabel->textFormat(), Qt::PlainText);
        QVERIFY(!notesView->isHidden());
        QVERIFY(notesView->isReadOnly());
        // Compared character for character with what the catalogue served.
        QCOMPARE(notesView->toPlainText(), notes);

        // Tab reads the notes between the table and Install, as they stand on screen.
        currentTable()->setFocus();
        QTest::keyClick(currentTable(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), notesView);
        QTest::keyClick(notesView, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), installButtonOf(*window));

        // A mod of which the catalogue tells nothing, and no selection, show no pane.
        selectRow(1);
        QVERIFY(pane->isHidden());
        selectRow(0);
        // Clearing the selection on the same table, rather than choosing another row, must hide
        // the pane as well.
        currentTable()->selectionModel()->clearSelection();
        QVERIFY(pane->isHidden());
    }

    void followsTheCurrentTab()
    {
        selectRow(0);
        // The Sounds tab has no selection yet, so switching to it hides the pane even though Maps
        // still has row 0 selected.
        tabsOf(*window)->setCurrentIndex(1);
        QVERIFY(pane->isHidden());

        selectRow(0);
        QVERIFY(!pane->isHidden());
        // A size of 0 still counts as told: the pane shows the size label but no notes view.
        QCOMPARE(sizeLabel->text(), QStringLiteral("Size: ") + QLocale().formattedDataSize(0));
        QVERIFY(notesView->isHidden());

        // Back on Maps, its table still has told selected, and the pane shows its notes again.
        tabsOf(*window)->setCurrentIndex(0);
        QVERIFY(!notesView->isHidden());
        QCOMPARE(notesView->toPlainText(), notes);
    }

private:
    QTableView *currentTable() const { return currentModlistTable(tabsOf(*window)); }

    void selectRow(int row) const
    {
        QTableView *table = currentTable();
        // Column 0 with Rows selects the whole row, and ClearAndSelect drops any earlier
        // selection.
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect
                                            | QItemSelectionModel::Rows);
    }

    std::unique_ptr<TestGameDirectory> game;
    std::unique_ptr<ModalResponder> responder;
    std::unique_ptr<KavraVodavi> window;
    QWidget *pane = nullptr;
    QLabel *sizeLabel = nullptr;
    QPlainTextEdit *notesView = nullptr;
};

VODAVI_TEST_MAIN(ModDetailsPaneTest)
#include "tst_moddetailspane.moc"
