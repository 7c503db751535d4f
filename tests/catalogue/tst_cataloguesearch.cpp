/*
 * Drives the catalogue search from the filter model up to the running window. search checks
 * ModlistFilter alone against names with case, accents, decomposed characters and Greek. The other
 * tests build a window from a catalogue served by the test server and type into its search field,
 * then read back tab titles, the rows each page shows, the Install and Cancel buttons and the
 * status bar. The helpers at the top build catalogue JSON whose digests match the archives that
 * archiveOf makes, so an install started here can finish.
 */
#include "ModalResponder.h"
#include "TestArchive.h"
#include "TestJson.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "base/records/Catalogue.h"
#include "base/records/InstalledVersions.h"
#include "base/records/Mod.h"
#include "catalogue/ModlistFilter.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// The archive a mod of these tests installs: one file named by its id.
QByteArray archiveOf(const QString &id)
{
    // One entry named after the id and holding the id as its text, so each mod's archive, and its
    // digest, differs from the next.
    return zipOf({TestEntry::file((id + QStringLiteral(".txt")).toUtf8(), id.toUtf8())});
}

// A category's mods by name; a mod's id is its name in lower case.
QJsonArray mods(const QStringList &names)
{
    // Each mod's sha256 is that of the archive archiveOf builds for its lower-case id, matching
    // what a routed download of that id serves.
    QJsonArray array;
    for (const QString &name : names)
        array.append(
            QJsonObject {{QStringLiteral("id"), name.toLower()},
                         {QStringLiteral("displayName"), name},
                         {QStringLiteral("version"), QStringLiteral("1.0")},
                         {QStringLiteral("sha256"), sha256Text(archiveOf(name.toLower()))}});
    return array;
}

// Builds the top-level array of categories, each an object of a name and its mods, in the given
// order.
QByteArray catalogue(const QList<QPair<QString, QStringList>> &categories)
{
    QJsonArray document;
    for (const auto &[name, names] : categories)
        document.append(
            QJsonObject {{QStringLiteral("name"), name}, {QStringLiteral("mods"), mods(names)}});
    return QJsonDocument(document).toJson();
}

QStringList namesShown(const QAbstractItemModel *rows)
{
    QStringList names;
    // Reads each row's Mod through Qt::UserRole in the order the view shows, so a proxy's sorting
    // and filtering both show in the result.
    for (int row = 0; row < rows->rowCount(); ++row)
        names.append(rows->index(row, 0).data(Qt::UserRole).value<Mod>().displayName);
    return names;
}

QStringList tabTitles(const KavraVodavi &window)
{
    QStringList titles;
    for (int page = 0; page < tabsOf(window)->count(); ++page)
        titles.append(tabsOf(window)->tabText(page));
    return titles;
}

QLineEdit *searchFieldOf(const KavraVodavi &window)
{
    return window.findChild<QLineEdit *>(QStringLiteral("searchField"));
}

QTableView *tableOfPage(const KavraVodavi &window, int page)
{
    return findModlistTable(tabsOf(window)->widget(page));
}

void clickCell(QTableView *table, int row, int column)
{
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QVERIFY(cell.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void clickHeader(QTableView *table, int section)
{
    QHeaderView *header = table->horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

bool waitUntilIdle(const KavraVodavi &window)
{
    // Idle means all three at once: the progress bar back to a maximum of 1, the tabs enabled and
    // Cancel hidden. The wait gives up after 60 seconds and returns false.
    const auto *cancel = window.findChild<QPushButton *>(QStringLiteral("cancelButton"));
    return QTest::qWaitFor(
        [&window, cancel] {
            return progressBarOf(window)->maximum() == 1 && tabsOf(window)->isEnabled()
                && !cancel->isVisible();
        },
        60000);
}

// Types the text as a keyboard would, one key a character, any character included.
void type(QWidget *widget, const QString &text)
{
    // Key_unknown with the character as text lets accented letters and lone combining marks reach
    // the field, which no key code would name.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

void activate(KavraVodavi &window)
{
    // Shortcuts such as Ctrl+F and Esc need the window active, and the wait fails the test if it
    // never becomes so.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class CatalogueSearchTest : public QObject
{
    Q_OBJECT

private slots:
    // The field's clear button fades in and out through an animation without a parent, which only
    // the event loop ends once the field has gone.
    void cleanupTestCase() { QTest::qWait(100); }

    void search_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        const QStringList harbours {"Harbour", "Ridge", "harbor", "Old Harbour Mill"};
        QTest::newRow("no text") << harbours << "" << harbours;
        // Matching ignores case: HARB finds Harbour, harbor and Old Harbour Mill but not Ridge.
        QTest::newRow("case") << harbours << "HARB"
                              << QStringList {"Harbour", "harbor", "Old Harbour Mill"};
        QTest::newRow("inside the name")
            << harbours << "bour m" << QStringList {"Old Harbour Mill"};
        QTest::newRow("nothing") << harbours << "harbours" << QStringList();
        // Accents are dropped on both sides before matching: cafe finds Café Racer, ÉTÉ finds été
        // and Ete, and a name spelt with a combining accent after e is found by its precomposed
        // spelling.
        QTest::newRow("accent in the name") << QStringList {"Café Racer", "Cafeteria", "Cab"}
                                            << "cafe" << QStringList {"Café Racer", "Cafeteria"};
        QTest::newRow("accent and case in the text")
            << QStringList {"été", "Ete", "Summer"} << "ÉTÉ" << QStringList {"été", "Ete"};
        QTest::newRow("decomposed name")
            << QStringList {"Cafe\u0301", "Cab"} << "café" << QStringList {"Cafe\u0301"};
        // The Greek row folds case and drops the breathing and the accents, so ΑΘΗΝΑ is found
        // inside Ἀθῆναι.
        QTest::newRow("Greek") << QStringList {"Ἀθῆναι", "Σπάρτη"} << "ΑΘΗΝΑ"
                               << QStringList {"Ἀθῆναι"};
        // A search that is nothing once its marks are dropped filters nothing: every row stays.
        QTest::newRow("a mark alone") << harbours << "\u0301" << harbours;
    }

    // What the rows show, in the catalogue's order, with nothing sorted.
    void search()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        // The filter is built on a model of one nameless category, with no window around it.
        ModlistFilter rows(new ModlistModel(catalogueCategory(QString(), mods(names))));
        rows.setSearchText(text);
        QCOMPARE(namesShown(&rows), shown);
        // Clearing the text must bring back every row in the catalogue's order.
        rows.setSearchText(QString());
        QCOMPARE(namesShown(&rows), names);
    }

    void titlesCountTheMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        // A tab title writes a literal ampersand doubled, so Maps & Roads shows as Maps && Roads.
        QTest::newRow("no search") << "" << QStringList {"Maps && Roads", "Vehicles", "Empty"};
        // ca is found in Cafe, Cart and Caravan and not in Harbour or Sled, which gives 1, 2 and
        // 0.
        QTest::newRow("search") << "ca"
                                << QStringList {"Maps && Roads (1)", "Vehicles (2)", "Empty (0)"};
        QTest::newRow("accent") << "CAFÉ"
                                << QStringList {"Maps && Roads (1)", "Vehicles (0)", "Empty (0)"};
        QTest::newRow("a mark alone")
            << "\u0301" << QStringList {"Maps && Roads", "Vehicles", "Empty"};
    }

    // The field above the tabs narrows every page as the player types; its titles count the rows
    // left, and take back the category's name as written once the field is empty.
    void titlesCountTheMatches()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        TestGameDirectory game;
        ModalResponder responder;
        const auto window =
            startReadyTestWindow(responder, game,
                                 catalogue({{"Maps & Roads", {"Harbour", "Cafe"}},
                                            {"Vehicles", {"Cart", "Caravan", "Sled"}},
                                            {"Empty", {}}}));
        QLineEdit *field = searchFieldOf(*window);
        QVERIFY(field);
        QCOMPARE(field->placeholderText(), QStringLiteral("Search mods"));
        QCOMPARE(field->accessibleName(), QStringLiteral("Search mods"));
        QVERIFY(field->isClearButtonEnabled());

        type(field, text);
        QCOMPARE(tabTitles(*window), titles);
        QAccessibleInterface *bar =
            QAccessible::queryAccessibleInterface(tabsOf(*window)->tabBar());
        // The tab bar reads the title out with the ampersand single, as written in the catalogue.
        QCOMPARE(bar->child(0)->text(QAccessible::Name),
                 QString(titles.first()).replace(QStringLiteral("&&"), QStringLiteral("&")));
        field->clear();
        QCOMPARE(tabTitles(*window), (QStringList {"Maps && Roads", "Vehicles", "Empty"}));
        // After clearing, the second page shows all three rows again, in the catalogue's order.
        QCOMPARE(namesShown(tableOfPage(*window, 1)->model()),
                 (QStringList {"Cart", "Caravan", "Sled"}));
        QVERIFY(responder.unexpected().isEmpty());
    }

    // Ctrl+F from anywhere in the window; the pages that Reload brings are searched as they come.
    void searchSurvivesReload()
    {
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startReadyTestWindow(
            responder, game,
            catalogue({{"Maps", {"Harbour", "Ridge"}}, {"Vehicles", {"Cart", "Sled"}}}));
        activate(*window);
        QLineEdit *field = searchFieldOf(*window);
        // Focus starts in the table so that Ctrl+F is seen to reach the field from elsewhere in
        // the window.
        tableOfPage(*window, 0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), field);
        type(field, "rid");

        // Reload replaces the pages while rid stays in the field; the new pages are filtered by it
        // at once, which leaves Ridge alone.
        window->findChild<QAction *>(QStringLiteral("actionReload"))->trigger();
        QVERIFY(QTest::qWaitFor(
            [&window] { return window->statusBar()->currentMessage() == QLatin1String("Ready."); },
            10000));
        QCOMPARE(tabTitles(*window), (QStringList {"Maps (1)", "Vehicles (0)"}));
        QCOMPARE(namesShown(tableOfPage(*window, 0)->model()), QStringList {"Ridge"});
        QVERIFY(responder.unexpected().isEmpty());
    }

    // A row that the search hides can no longer be installed; one that stays keeps Install on.
    void searchThatHidesTheSelectedRowTurnsInstallOff()
    {
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startReadyTestWindow(
            responder, game, catalogue({{"Maps", {"Harbour", "Ridge", "Mill"}}}));
        QTableView *table = tableOfPage(*window, 0);
        QPushButton *install = installButtonOf(*window);
        QLineEdit *field = searchFieldOf(*window);

        clickCell(table, 1, 0);
        QVERIFY(install->isEnabled());
        // i still matches Ridge, so the selection and Install both stay.
        field->setText(QStringLiteral("i"));
        QVERIFY(install->isEnabled());
        QCOMPARE(selectedMod(tabsOf(*window))->mod.id, QStringLiteral("ridge"));

        // harb hides Ridge, and the selection goes with it; clearing the field brings the row back
        // without it.
        field->setText(QStringLiteral("harb"));
        QVERIFY(!install->isEnabled());
        QVERIFY(!selectedMod(tabsOf(*window)));
        field->clear();
        QVERIFY(!install->isEnabled());
        QVERIFY(!selectedMod(tabsOf(*window)));
    }

    void escape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fieldFocused");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("in the field with a search") << "har" << true << false;
        QTest::newRow("in the empty field") << "" << true << true;
        QTest::newRow("elsewhere") << "har" << false << true;
    }

    // Esc clears a search in the field it was typed in; anywhere else, an empty field too, it is
    // still Cancel.
    void escape()
    {
        QFETCH(QString, text);
        QFETCH(bool, fieldFocused);
        QFETCH(bool, cancels);
        // The download is held until releaseHeld, so the installation is still running, with
        // Cancel shown, when Esc is pressed.
        TestResponse held = TestResponse::ok(archiveOf(QStringLiteral("harbour")));
        held.holdAfter = 16;
        apiTestServer().route(QStringLiteral("/api/download-mod?id=harbour"), held);
        // Forgotten first so that an installation from an earlier test cannot count as this one's.
        forgetInstalledVersion(QStringLiteral("harbour"));
        TestGameDirectory game;
        ModalResponder responder;
        const auto window =
            startReadyTestWindow(responder, game, catalogue({{"Maps", {"Harbour", "Ridge"}}}));
        activate(*window);
        QLineEdit *field = searchFieldOf(*window);
        auto *cancel = window->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        field->setText(text);
        // Row 0 is Harbour both with the search har and with none.
        clickCell(tableOfPage(*window, 0), 0, 0);
        // Cleared just before Install so that the one request awaited is the download.
        apiTestServer().clearRequests();
        installButtonOf(*window)->click();
        QVERIFY(apiTestServer().waitForRequests(1));
        QVERIFY(cancel->isVisible());

        if (fieldFocused)
            field->setFocus();
        else
            field->clearFocus();
        // With no widget focused, the key goes to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        Qt::Key_Escape);
        QCOMPARE(field->text(), cancels ? text : QString());
        // The shortcut presses Cancel at once and clicks it once the press has shown.
        QCOMPARE(cancel->isDown(), cancels);
        // Where Esc only cleared the field, the held download is let go so the installation ends
        // as Done.
        if (!cancels)
            apiTestServer().releaseHeld();
        QVERIFY(waitUntilIdle(*window));
        // Released again once idle, so no held response stays behind in the cancelled case either.
        apiTestServer().releaseHeld();
        QCOMPARE(window->statusBar()->currentMessage() == QLatin1String("Done."), !cancels);
        QCOMPARE(installedVersion(QStringLiteral("harbour")).isValid(), !cancels);
        QVERIFY(responder.unexpected().isEmpty());
    }

    // Until a header is clicked the rows keep the catalogue's order; after it, Install takes the
    // mod of the row shown selected, and its row shows the installation, sorted anew.
    void installAfterSorting()
    {
        apiTestServer().route(QStringLiteral("/api/download-mod?id=mill"),
                              TestResponse::ok(archiveOf(QStringLiteral("mill"))));
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startReadyTestWindow(
            responder, game, catalogue({{"Maps", {"Ridge", "Älvdal", "mill", "Harbour"}}}));
        QTableView *table = tableOfPage(*window, 0);
        // A value of -1 means no column sorts yet, so the rows are in catalogue order.
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), -1);
        QCOMPARE(namesShown(table->model()), (QStringList {"Ridge", "Älvdal", "mill", "Harbour"}));

        // Sorting by name places Älvdal among the A names and ignores case, so mill comes before
        // Ridge; a second click reverses the order.
        clickHeader(table, 0);
        QCOMPARE(namesShown(table->model()), (QStringList {"Älvdal", "Harbour", "mill", "Ridge"}));
        clickHeader(table, 0);
        QCOMPARE(namesShown(table->model()), (QStringList {"Ridge", "mill", "Harbour", "Älvdal"}));
        searchFieldOf(*window)->setText(QStringLiteral("i"));
        QCOMPARE(namesShown(table->model()), (QStringList {"Ridge", "mill"}));
        // "Last Installed", empty for both: the catalogue's order.
        clickHeader(table, 2);
        QCOMPARE(namesShown(table->model()), (QStringList {"Ridge", "mill"}));

        // Row 1 as shown is mill, while row 1 of the catalogue is Älvdal; the download request
        // proves which mod Install took.
        clickCell(table, 1, 0);
        installButtonOf(*window)->click();
        QVERIFY(waitUntilIdle(*window));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Done."));
        QCOMPARE(apiTestServer().requests().constLast(),
                 QStringLiteral("GET /api/download-mod?id=mill"));
        // mill now shows 1.0 under Last Installed and moves ahead of Ridge, whose cell is still
        // empty.
        QCOMPARE(namesShown(table->model()), (QStringList {"mill", "Ridge"}));
        QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("1.0"));
        QVERIFY(responder.unexpected().isEmpty());
    }

    // The whole search of a large catalogue on the real window, letter by letter, then Esc.
    void searchOfALargeCatalogue()
    {
        constexpr int categories = 4;
        // 100000 mods are dealt round-robin into 4 categories: mod i goes to category i % 4,
        // giving 25000 each.
        constexpr int modCount = 100000;
        // Written out as text: a document of this size built through QJsonObject takes seconds.
        QByteArray document("[");
        for (int category = 0; category < categories; ++category) {
            // Each element after the first is preceded by a comma, so the text stays valid JSON.
            document += QStringLiteral("%1{\"name\":\"Category %2\",\"mods\":[")
                            .arg(category == 0 ? "" : ",")
                            .arg(category)
                            .toUtf8();
            for (int i = category; i < modCount; i += categories)
                document += QStringLiteral("%1{\"id\":\"m%2\",\"displayName\":\"Mod número %2\"}")
                                .arg(i == category ? "" : ",")
                                .arg(i)
                                .toUtf8();
            document += "]}";
        }
        document += "]";
        routeStartupExchange(TestResponse::ok(document));
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        QVERIFY(QTest::qWaitFor(
            [&window] { return window->statusBar()->currentMessage() == QLatin1String("Ready."); },
            60000));
        activate(*window);
        QLineEdit *field = searchFieldOf(*window);
        field->setFocus();

        // NUMERO 1234 matches Mod número i where i's digits begin with 1234: 1234 and 12340 to
        // 12349. Categories 0 and 1 get 3 each, category 2 gets 3 (1234, 12342, 12346) and
        // category 3 gets 2.
        type(field, QStringLiteral("NUMERO 1234"));
        QStringList expected;
        for (int category = 0; category < categories; ++category) {
            int matches = 0;
            // Counts the same matches with plain arithmetic on i, without going through the
            // filter.
            for (int i = category; i < modCount; i += categories)
                matches += QString::number(i).startsWith(QLatin1String("1234"));
            expected.append(QStringLiteral("Category %1 (%2)").arg(category).arg(matches));
        }
        QCOMPARE(tabTitles(*window), expected);
        // With no job running, Esc in the field clears the search, and every page shows all its
        // rows again.
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(tabTitles(*window),
                 (QStringList {"Category 0", "Category 1", "Category 2", "Category 3"}));
        QCOMPARE(tableOfPage(*window, 3)->model()->rowCount(), modCount / categories);
    }
};

VODAVI_TEST_MAIN(CatalogueSearchTest)
#include "tst_cataloguesearch.moc"
