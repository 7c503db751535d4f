/*
 * Tests one catalogue page, ModlistTabWidget, both alone and inside the window. It covers the form
 * of the page, how addTestCatalogueTab builds a page with its filter and model, how tab titles are
 * shown and read out, how often the tab bar lays itself out for many categories, and how Install
 * follows the selected row of the current page. init stalls the version request before each test,
 * so a window here stays in its start-up state unless a test brings it to ready itself. The last
 * test runs a whole installation for a mod whose id needs percent-encoding, beside rows that must
 * ask for nothing.
 */
#include "ModalResponder.h"
#include "TestArchive.h"
#include "TestJson.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "base/files/OwnFolder.h"
#include "base/installation/InstallationRecord.h"
#include "base/records/CatalogueBounds.h"
#include "base/records/InstalledVersions.h"
#include "base/records/Mod.h"
#include "catalogue/ModlistFilter.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTabWidget.h"
#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>

namespace {

// The digest is of the name's own text, not of an archive; no row built by this helper is
// installed.
QJsonArray mods(const QStringList &names)
{
    QJsonArray array;
    for (const QString &name : names)
        array.append(QJsonObject {{QStringLiteral("id"), name.toLower()},
                                  {QStringLiteral("displayName"), name},
                                  {QStringLiteral("version"), QStringLiteral("1.0")},
                                  {QStringLiteral("sha256"), sha256Text(name.toUtf8())}});
    return array;
}

QTableView *tableOfPage(KavraVodavi &window, int page)
{
    return findModlistTable(tabsOf(window)->widget(page));
}

void clickCell(QTableView *table, int row, int column,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QVERIFY(cell.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
}

void clickTab(KavraVodavi &window, int index)
{
    // Clicks the middle of the tab's rectangle and fails the test unless that page has become
    // current.
    QTabBar *bar = tabsOf(window)->findChild<QTabBar *>();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(tabsOf(window)->currentIndex(), index);
}

QList<int> selectedRows(QTableView *table)
{
    // Row numbers of the selection as column 0 reports them, one per selected row however many
    // cells it has.
    QList<int> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows(0))
        rows.append(index.row());
    return rows;
}

// Counts how often a tab bar measures one of its tabs.
class TabMeasuringStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        // Only CT_TabBarTab is counted; every other size passes through uncounted to the base
        // style.
        if (type == CT_TabBarTab)
            ++measured;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    // Mutable because sizeFromContents is const; the test reads it and resets it between steps.
    mutable int measured = 0;
};

} // namespace

class CatalogueTabTest : public QObject
{
    Q_OBJECT

private slots:
    // The windows stay in their start-up state unless a test answers the version request.
    void init()
    {
        TestResponse stall;
        stall.stall = true;
        apiTestServer().route(QStringLiteral("/api/core-versions"), stall);
    }

    void pageForm()
    {
        ModlistTabWidget page;
        QCOMPARE(page.objectName(), QStringLiteral("ModlistTabWidget"));
        QCOMPARE(page.windowTitle(), QStringLiteral("ModlistTabWidget"));
        QCOMPARE(page.size(), QSize(400, 342));

        auto *grid = qobject_cast<QGridLayout *>(page.layout());
        QVERIFY(grid);
        QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(grid->spacing(), 6);
        QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(grid->count(), 1);

        // The layout holds the table as its only item, directly under the page.
        QTableView *table = findModlistTable(&page);
        QVERIFY(table);
        QCOMPARE(table->parent(), &page);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), table);
        QCOMPARE(grid->itemAtPosition(0, 0)->alignment(), Qt::Alignment());
        // One row at a time, and a click selects the whole row.
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(table->verticalHeader()->isHidden());
        // Tab leaves the table for Install; the arrow keys move between rows.
        QVERIFY(!table->tabKeyNavigation());
        // The page alone has no model; addTestCatalogueTab gives it a filter over one.
        QVERIFY(!table->model());
    }

    void addCatalogueTabBuildsThePage()
    {
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        addTestCatalogueTab(*window, QStringLiteral("Maps"), mods({"Harbour", "Ridge"}));
        addTestCatalogueTab(*window, QStringLiteral("Empty"), QJsonArray());
        // Enabled by hand, as the window never leaves its start-up state here.
        tabsOf(*window)->setEnabled(true);

        QTabWidget *tabs = tabsOf(*window);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Maps"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Empty"));
        QCOMPARE(tabs->currentIndex(), 0);
        for (int page = 0; page < 2; ++page) {
            QVERIFY(qobject_cast<ModlistTabWidget *>(tabs->widget(page)));
            // A page's parent is the tab widget's internal stack, whose own parent is the tab
            // widget.
            QCOMPARE(tabs->widget(page)->parentWidget()->parentWidget(), tabs);

            QTableView *table = tableOfPage(*window, page);
            auto *rows = qobject_cast<ModlistFilter *>(table->model());
            QVERIFY(rows);
            // The filter is a child of its page, and its source is the page's ModlistModel.
            QCOMPARE(rows->parent(), tabs->widget(page));
            QVERIFY(dynamic_cast<ModlistModel *>(rows->sourceModel()));
            QCOMPARE(rows->rowCount(), page == 0 ? 2 : 0);

            QHeaderView *header = table->horizontalHeader();
            QVERIFY(!header->isHidden());
            QCOMPARE(header->count(), 3);
            QCOMPARE(header->sectionResizeMode(0), QHeaderView::Stretch);
            QCOMPARE(header->sectionResizeMode(1), QHeaderView::Interactive);
            QCOMPARE(header->sectionResizeMode(2), QHeaderView::Interactive);
        }

        // "Name" takes whatever width the other two columns leave.
        QHeaderView *header = tableOfPage(*window, 0)->horizontalHeader();
        // At both widths the header fills the viewport exactly, with no scroll, and Name takes
        // what is left after the two other columns.
        for (int width : {700, 1100}) {
            window->resize(width, 500);
            QCoreApplication::processEvents();
            QCOMPARE(header->length(), header->viewport()->width());
            QCOMPARE(header->sectionSize(0),
                     header->length() - header->sectionSize(1) - header->sectionSize(2));
        }
        QVERIFY(responder.unexpected().isEmpty());
    }

    void tabTitlesShowAsWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // Ampersands, markup and text beyond Latin must come through unchanged, up to the bound of
        // 256 ampersands.
        for (const QString &title :
             {QStringLiteral("Graphics & <i>UI</i>"), QStringLiteral("&Maps"),
              QStringLiteral("Maps &"), QStringLiteral("Roads && Rails"),
              QStringLiteral("<b>Bold</b> <a href=\"x\">link</a> &amp;"),
              QStringLiteral("Kär & Łódź \u5730\u56fe \u2603"), QString(256, QLatin1Char('&'))})
            QTest::addRow("%s", qPrintable(title.left(40))) << title << title;
        // Beyond the bound, a title of 257 characters shows its first 255 and an ellipsis, 256 in
        // all.
        QTest::newRow("beyond its bound")
            << QString(257, QLatin1Char('&')) << QString(255, QLatin1Char('&')) + QChar(0x2026);
    }

    // The tab bar shows, and reads out, what the server wrote, up to its bound, and takes no Alt
    // shortcut from it.
    void tabTitlesShowAsWritten()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        addTestCatalogueTab(*window, title, mods({"Harbour"}));

        QTabBar *bar = tabsOf(*window)->tabBar();
        QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(tabs);
        // The accessible name is the title as written, with single ampersands and its markup as
        // text.
        QCOMPARE(tabs->child(0)->text(QAccessible::Name), shown);
        QVERIFY(QKeySequence::mnemonic(bar->tabText(0)).isEmpty());
        // Every ampersand is doubled in the tab text, so none of them marks a shortcut letter.
        QCOMPARE(bar->tabText(0), QString(shown).replace(QLatin1Char('&'), QLatin1String("&&")));
    }

    // Each tab added or retitled used to lay out every tab before it: thousands of categories
    // held the window for minutes. Now the tab bar measures each tab a few times in all, when the
    // catalogue arrives and when a search retitles every tab.
    void manyTabsAreMeasuredAFewTimesEach()
    {
        // As many categories as the catalogue bound allows, with one mod each.
        constexpr int categories = CatalogueBounds::categories;
        QJsonArray catalogue;
        for (int category = 0; category < categories; ++category)
            catalogue.append(
                QJsonObject {{QStringLiteral("name"), QStringLiteral("Category %1").arg(category)},
                             {QStringLiteral("mods"), mods({QStringLiteral("Mod")})}});
        routeStartupExchange(TestResponse::ok(QJsonDocument(catalogue).toJson()));
        // Declared before the window so that it outlives the tab bar that uses it: locals are
        // destroyed in reverse order.
        TabMeasuringStyle style;
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        // Set right after start-up, before the catalogue arrives, so every measure of its tabs is
        // counted.
        tabsOf(*window)->tabBar()->setStyle(&style);
        QVERIFY(QTest::qWaitFor([&] { return tabsOf(*window)->isEnabled(); }, 30000));
        QCOMPARE(tabsOf(*window)->count(), categories);
        // The limit is fewer than 10 measures a tab on average over the whole arrival of the
        // catalogue.
        QVERIFY2(style.measured < 10 * categories, qPrintable(QString::number(style.measured)));

        style.measured = 0;
        // Every category's one mod, Mod, holds an m, so each title turns to Category N (1) and
        // each tab is measured again.
        window->findChild<QLineEdit *>(QStringLiteral("searchField"))->setText(QStringLiteral("m"));
        QCOMPARE(tabsOf(*window)->tabText(0), QStringLiteral("Category 0 (1)"));
        QVERIFY2(style.measured < 10 * categories, qPrintable(QString::number(style.measured)));
    }

    void firstTabLeavesInstallAsItWas_data()
    {
        QTest::addColumn<bool>("installEnabled");
        QTest::newRow("disabled") << false;
        QTest::newRow("enabled") << true;
    }

    void firstTabLeavesInstallAsItWas()
    {
        QFETCH(bool, installEnabled);
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        installButtonOf(*window)->setEnabled(installEnabled);
        // Created before any tab, so it counts the change from no current page to the first.
        QSignalSpy currentChanged(tabsOf(*window), &QTabWidget::currentChanged);

        addTestCatalogueTab(*window, QStringLiteral("Maps"), mods({"Harbour"}));
        QCOMPARE(currentChanged.count(), 1);
        QCOMPARE(installButtonOf(*window)->isEnabled(), installEnabled);
        addTestCatalogueTab(*window, QStringLiteral("Vehicles"), mods({"Cart"}));
        // The second tab is added without becoming current, so the count stays at 1.
        QCOMPARE(currentChanged.count(), 1);
        QCOMPARE(installButtonOf(*window)->isEnabled(), installEnabled);
    }

    void installFollowsTheSelection()
    {
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        addTestCatalogueTab(*window, QStringLiteral("Maps"), mods({"Harbour", "Ridge", "Mill"}));
        tabsOf(*window)->setEnabled(true);
        QTableView *table = tableOfPage(*window, 0);
        QPushButton *install = installButtonOf(*window);
        QVERIFY(!install->isEnabled());

        // A click on any cell selects its whole row: three cells with one row number.
        clickCell(table, 1, 2);
        QVERIFY(install->isEnabled());
        QCOMPARE(selectedRows(table), QList<int> {1});
        QCOMPARE(table->selectionModel()->selectedIndexes().size(), 3);

        clickCell(table, 2, 0);
        QVERIFY(install->isEnabled());
        QCOMPARE(selectedRows(table), QList<int> {2});

        // In single selection Ctrl and Shift extend nothing: the click on row 0 replaces row 2,
        // and a Shift click on row 2 then selects it alone.
        clickCell(table, 0, 1, Qt::ControlModifier);
        QCOMPARE(selectedRows(table), QList<int> {0});
        clickCell(table, 2, 1, Qt::ShiftModifier);
        QCOMPARE(selectedRows(table), QList<int> {2});

        // Ctrl on the one selected row clears it, leaving Install off.
        clickCell(table, 2, 1, Qt::ControlModifier);
        QVERIFY(selectedRows(table).isEmpty());
        QVERIFY(!install->isEnabled());

        clickCell(table, 0, 0);
        QVERIFY(install->isEnabled());
        // The row's Mod carries every field of its catalogue entry, digest included.
        const QModelIndex first = table->selectionModel()->selectedRows().first();
        const Mod mod = first.data(Qt::UserRole).value<Mod>();
        QCOMPARE(mod.id, QStringLiteral("harbour"));
        QCOMPARE(mod.displayName, QStringLiteral("Harbour"));
        QCOMPARE(mod.version, QStringLiteral("1.0"));
        QCOMPARE(mod.sha256, sha256Text("Harbour"));
    }

    void installFollowsTheCurrentPage()
    {
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        addTestCatalogueTab(*window, QStringLiteral("Maps"), mods({"Harbour", "Ridge"}));
        addTestCatalogueTab(*window, QStringLiteral("Vehicles"), mods({"Cart", "Sled"}));
        addTestCatalogueTab(*window, QStringLiteral("Empty"), QJsonArray());
        tabsOf(*window)->setEnabled(true);
        QPushButton *install = installButtonOf(*window);

        clickCell(tableOfPage(*window, 0), 1, 0);
        QVERIFY(install->isEnabled());

        // Install follows the selection of the current page: Vehicles has none, and going back to
        // Maps finds row 1 still selected.
        clickTab(*window, 1);
        QVERIFY(!install->isEnabled());
        clickTab(*window, 0);
        QVERIFY(install->isEnabled());
        QCOMPARE(selectedRows(tableOfPage(*window, 0)), QList<int> {1});

        // A page with no rows can select nothing.
        clickTab(*window, 2);
        QVERIFY(!install->isEnabled());

        clickTab(*window, 1);
        clickCell(tableOfPage(*window, 1), 0, 1);
        QVERIFY(install->isEnabled());
        // Ctrl on the selected row of Vehicles clears it, turning Install off on that page.
        clickCell(tableOfPage(*window, 1), 0, 1, Qt::ControlModifier);
        QVERIFY(!install->isEnabled());

        // Each page keeps its own selection.
        clickTab(*window, 0);
        QVERIFY(install->isEnabled());
        QCOMPARE(selectedRows(tableOfPage(*window, 0)), QList<int> {1});
        QVERIFY(selectedRows(tableOfPage(*window, 1)).isEmpty());
    }

    // The catalogue gave one id as a number and one mod no digest: their rows show, but Install
    // stays disabled on them and nothing is asked for or recorded, even where an earlier version
    // left a record in our folder itself. An id of any characters goes to the server as one query
    // value.
    void aRowWithoutAUsableIdAsksForNothing()
    {
        const QString oddId = QStringLiteral("a&b #+%");
        const QByteArray oddArchive = zipOf({TestEntry::file("odd.txt", "odd")});
        // The id a&b #+% goes out as one percent-encoded query value: & as %26, space as %20, # as
        // %23, + as %2B and % as %25.
        apiTestServer().route(QStringLiteral("/api/download-mod?id=a%26b%20%23%2B%25"),
                              TestResponse::ok(oddArchive));
        TestGameDirectory game;
        const QDir gameDirectory(game.path());
        // An empty record.json is left directly in the own folder; the installation must leave it
        // as it is.
        QVERIFY(gameDirectory.mkpath(ownFolderName()));
        QFile leftRecord(gameDirectory.filePath(ownFolderName() + QStringLiteral("/record.json")));
        QVERIFY(leftRecord.open(QIODevice::WriteOnly));
        leftRecord.close();
        ModalResponder responder;
        // Row 0 has a number for its id, row 1 the odd id and a digest, and row 2 no digest.
        const QJsonArray maps {
            QJsonObject {{QStringLiteral("id"), 42},
                         {QStringLiteral("displayName"), QStringLiteral("Numbered")},
                         {QStringLiteral("version"), QStringLiteral("1.0")}},
            QJsonObject {{QStringLiteral("id"), oddId},
                         {QStringLiteral("displayName"), QStringLiteral("Odd")},
                         {QStringLiteral("version"), QStringLiteral("2.0")},
                         {QStringLiteral("sha256"), sha256Text(oddArchive)}},
            QJsonObject {{QStringLiteral("id"), QStringLiteral("unchecked")},
                         {QStringLiteral("displayName"), QStringLiteral("Unchecked")},
                         {QStringLiteral("version"), QStringLiteral("1.0")}}};
        const QJsonArray catalogue {QJsonObject {{QStringLiteral("name"), QStringLiteral("Maps")},
                                                 {QStringLiteral("mods"), maps}},
                                    QJsonObject {{QStringLiteral("name"), QStringLiteral("Other")},
                                                 {QStringLiteral("mods"), QJsonArray()}}};
        const auto window =
            startReadyTestWindow(responder, game, QJsonDocument(catalogue).toJson());
        // Cleared after start-up so that the final list holds only the requests made by this
        // test's clicks.
        apiTestServer().clearRequests();
        QTableView *table = tableOfPage(*window, 0);
        QPushButton *install = installButtonOf(*window);

        clickCell(table, 0, 1);
        QCOMPARE(selectedRows(table), QList<int> {0});
        QVERIFY(!install->isEnabled());
        // Switching pages away and back must not turn Install on for the numbered row.
        clickTab(*window, 1);
        clickTab(*window, 0);
        QVERIFY(!install->isEnabled());
        const QPoint cell = table->visualRect(table->model()->index(0, 0)).center();
        // The keyboard's menu key opens the row's menu, whose first action stays disabled for this
        // row.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, cell, table->mapToGlobal(cell));
        QApplication::sendEvent(table, &menuKey);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(!menu->actions().first()->isEnabled());
        menu->close();
        // As the idle state after another job leaves it: a click still does nothing.
        install->setEnabled(true);
        install->click();
        // The status stays Ready., so the click started no job.
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Ready."));

        clickCell(table, 2, 0);
        QVERIFY(!install->isEnabled());

        clickCell(table, 1, 0);
        QVERIFY(install->isEnabled());
        install->click();
        QVERIFY(QTest::qWaitFor(
            [&window] {
                return window->statusBar()->currentMessage() == QLatin1String("Done.")
                    && progressBarOf(*window)->maximum() == 1 && tabsOf(*window)->isEnabled();
            },
            60000));
        // Exactly one request in all: the numbered and unchecked rows asked for nothing.
        QCOMPARE(apiTestServer().requests(),
                 QStringList {QStringLiteral("GET /api/download-mod?id=a%26b%20%23%2B%25")});
        QCOMPARE(installedVersion(oddId), QVariant(QStringLiteral("2.0")));
        QSettings settings;
        settings.beginGroup(QStringLiteral("installed"));
        // Only the odd id is recorded as installed; nothing was kept for the other two rows.
        QCOMPARE(settings.childKeys(), QStringList {oddId});
        QVERIFY(hasInstallationRecord(gameDirectory, oddId));
        // The empty record left in the own folder is still empty.
        QCOMPARE(leftRecord.size(), qint64(0));
        QVERIFY(responder.unexpected().isEmpty());
    }
};

VODAVI_TEST_MAIN(CatalogueTabTest)
#include "tst_cataloguetab.moc"
