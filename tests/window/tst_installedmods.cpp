/*
 * Drives the window's Installed Mods dialog end to end, with mods put in place beforehand through
 * installRecorded or through the window's own Install, and then listed and uninstalled from the
 * dialog. The API test server is either closed or answering while this happens. Dialogs and
 * message boxes are answered by a ModalResponder in the order their answers were queued with
 * expect. uninstallRow defers its click with a zero timer so that the confirmation opens after the
 * current answer has returned, and orClose rejects the dialog when a check inside an answer
 * failed. init clears the stored versions, writes data/base.pak into a fresh game directory and
 * snapshots that tree as before, which each uninstall test must restore.
 */
#include "ModalResponder.h"
#include "RecordedInstall.h"
#include "TestArchive.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "base/files/OwnFolder.h"
#include "base/installation/InstallationRecord.h"
#include "base/records/InstalledVersions.h"
#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace {

// Looks the action up by object name; qFatal ends the whole run instead of handing a null pointer
// to the caller.
QAction *actionOf(const KavraVodavi &window, const char *name)
{
    auto *action = window.findChild<QAction *>(QLatin1String(name));
    if (!action)
        qFatal("The window has no %s", name);
    return action;
}

QTableWidget *modTableOf(QWidget *dialog)
{
    return dialog->findChild<QTableWidget *>(QStringLiteral("modTable"));
}

QPushButton *uninstallButtonOf(QWidget *dialog)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("uninstallButton"));
}

// Name and version of each row, as the window shows them.
QList<QStringList> rowsOf(QWidget *dialog)
{
    QTableWidget *table = modTableOf(dialog);
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << QStringList {table->item(row, 0)->text(), table->item(row, 1)->text()};
    return rows;
}

// Column 2 carries a QDateTime in its display role, so the tests compare times rather than
// formatted text.
QDateTime installedAtOf(QWidget *dialog, int row)
{
    return modTableOf(dialog)->item(row, 2)->data(Qt::DisplayRole).toDateTime();
}

// Selects the row and presses Uninstall once the answer has returned: the responder answers no
// box from inside an answer, and the confirmation comes next.
void uninstallRow(QWidget *dialog, int row)
{
    modTableOf(dialog)->selectRow(row);
    // The selection must already have enabled the button, because a click on a disabled button
    // does nothing and the queued confirmation answer would then wait in vain.
    QVERIFY(uninstallButtonOf(dialog)->isEnabled());
    QTimer::singleShot(0, uninstallButtonOf(dialog), &QPushButton::click);
}

ModalResponder::Answer pressYes()
{
    return [](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY2(box, "expected a message box");
        box->button(QMessageBox::Yes)->click();
    };
}

// An answer to the Installed Mods window that closes it when a check failed, rather than leave
// the test waiting on it.
ModalResponder::Answer orClose(const ModalResponder::Answer &answer)
{
    return [answer](QWidget *dialog) {
        answer(dialog);
        // A failed QVERIFY or QCOMPARE returns early from answer and sets currentTestFailed, and
        // rejecting then ends the dialog's modal loop.
        if (QTest::currentTestFailed())
            qobject_cast<QDialog *>(dialog)->reject();
    };
}

// The window again once the Uninstall has ended: it lists what is left.
ModalResponder::Answer onceUninstalled(int rowsLeft, const ModalResponder::Answer &then)
{
    return orClose([rowsLeft, then](QWidget *dialog) {
        // QTRY_COMPARE polls because the row count drops only once the uninstall has run after the
        // confirmation. With no row selected afterwards, Uninstall is expected to be disabled.
        QTRY_COMPARE(modTableOf(dialog)->rowCount(), rowsLeft);
        QVERIFY(!uninstallButtonOf(dialog)->isEnabled());
        then(dialog);
    });
}

// Nothing answers on the API host: connections are refused until it listens again.
class ServerDown
{
public:
    // The port is read before closing, so that the destructor listens on that same port again and
    // later tests find the server where it was.
    ServerDown() : port(apiTestServer().serverPort()) { apiTestServer().close(); }
    ~ServerDown()
    {
        if (!apiTestServer().listen(QHostAddress::LocalHost, port))
            qFatal("The TLS test server could not listen again");
    }

private:
    const quint16 port;
};

// The mod's files: they replace data/base.pak, which init wrote as "base", and add data/hd/. After
// the uninstall the game tree must equal before, so the replaced content has to come back.
const Tree textures {{QStringLiteral("data/base.pak"), "textured"},
                     {QStringLiteral("data/hd/"), QByteArray()},
                     {QStringLiteral("data/hd/stone.dds"), "stone"}};

// What an installation that was killed left in our folder: a staging folder without a lock.
QString killedStagingFolder(const TestGameDirectory &game)
{
    return game.filePath(ownFolderName() + QStringLiteral("/staging/killed"));
}

} // namespace

class InstalledModsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestGameDirectory> game;
    std::unique_ptr<ModalResponder> responder;
    std::unique_ptr<KavraVodavi> window;
    // Snapshot of the game directory taken after init and before any mod: the state each uninstall
    // must restore.
    Tree before;

    // Starts the window while nothing answers on the API host, and waits for its error box.
    void startWithoutServer()
    {
        // Lives until this method returns, so the server listens again only after the error box
        // has been answered and the window has settled. The later Reload test relies on that.
        const ServerDown down;
        window = startTestWindow(*responder, *game);
        // Queued once the window exists; the error box from the refused start-up request is
        // expected to take this Ok.
        responder->expect(ModalResponder::pressOk());
        QTRY_COMPARE(window->statusBar()->currentMessage(),
                     QStringLiteral("ERROR: Connection refused"));
        QTRY_VERIFY(actionOf(*window, "actionInstalledMods")->isEnabled());
        QCOMPARE(responder->seen().last().text,
                 QStringLiteral("Could not connect to the server. See the status bar for more "
                                "information and try again later."));
        // No catalogue arrived, so no category tabs exist.
        QCOMPARE(tabsOf(*window)->count(), 0);
    }

    // Returns an empty string on success, otherwise a message; the tests compare the result with
    // QString().
    QString installFrom(const QString &id, const Tree &files, const RecordHead &head)
    {
        // The extracted copy lives only for this call and is removed when the method returns,
        // after installRecorded has finished with it.
        QTemporaryDir extracted;
        if (!writeTree(extracted.path(), files))
            return QStringLiteral("the mod's files could not be written");
        return installRecorded(QDir(game->path()), id, QDir(extracted.path()), head);
    }

private slots:
    void init()
    {
        // Installed versions kept in QSettings outlive a test, so the group is removed to keep one
        // test's versions out of the next.
        QSettings().remove(QStringLiteral("installed"));
        game = std::make_unique<TestGameDirectory>();
        responder = std::make_unique<ModalResponder>();
        QVERIFY(writeTree(game->path(), {{QStringLiteral("data/base.pak"), "base"}}));
        before = readTree(game->path());
    }

    void cleanup() { closeTestWindow(window, responder, game); }

    // A mod installed earlier is taken out while the server is down, whether its record names it
    // or was written before records named their mods.
    void uninstallsWithoutTheServer_data()
    {
        QTest::addColumn<bool>("olderRecord");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("record naming the mod")
            << false << QStringList {QStringLiteral("HD Textures"), QStringLiteral("1.0")};
        QTest::newRow("record from before names were kept")
            << true << QStringList {QStringLiteral("textures"), QStringLiteral("0.9")};
    }

    void uninstallsWithoutTheServer()
    {
        QFETCH(bool, olderRecord);
        QFETCH(QStringList, row);
        RecordHead head;
        head.displayName = QStringLiteral("HD Textures");
        head.version = QStringLiteral("1.0");
        head.installedAt = QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
        // Writes the record and the files as an earlier run would: base.pak becomes "textured" and
        // data/hd/ is added.
        QCOMPARE(installFrom(QStringLiteral("textures"), textures, head), QString());
        const QString recordPath = recordFolder(QDir(game->path()), QStringLiteral("textures"))
                                       .filePath(QStringLiteral("record.json"));
        // The first line of the record is replaced by a version 2 header. The data row then
        // expects the dialog to show the id "textures", the version 0.9 from QSettings, and the
        // record file's modification time as the installation time.
        if (olderRecord) {
            QFile record(recordPath);
            QVERIFY(record.open(QIODevice::ReadWrite));
            record.readLine();
            const QByteArray rest = record.readAll();
            QVERIFY(record.resize(0));
            record.write("{\"version\": 2, \"ranPatcher\": false,\n" + rest);
            record.close();
            // Read after the rewrite, since writing the file changed its modification time.
            head.installedAt = QFileInfo(recordPath).lastModified();
            recordInstalledVersion(QStringLiteral("textures"), QStringLiteral("0.9"));
        }
        // A leftover staging folder without a lock. Start-up is expected to remove it even while
        // the server is down, and the next QTRY_VERIFY waits for that.
        QVERIFY(QDir().mkpath(killedStagingFolder(*game)));

        startWithoutServer();
        QTRY_VERIFY(!QFileInfo::exists(killedStagingFolder(*game)));
        responder->expect(orClose([&](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Installed Mods"));
            QCOMPARE(rowsOf(dialog), QList<QStringList> {row});
            // For the older record, the expected time is the file time taken above, not the time
            // set in head.
            QCOMPARE(installedAtOf(dialog, 0), head.installedAt);
            // Nothing is selected when the dialog opens, so Uninstall starts disabled.
            QVERIFY(!uninstallButtonOf(dialog)->isEnabled());
            uninstallRow(dialog, 0);
        }));
        responder->expect(pressYes());
        responder->expect(
            onceUninstalled(0, [](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); }));
        // The checks that follow run as soon as trigger returns, so the dialog, the confirmation
        // and the reopened dialog must all have been answered by then.
        actionOf(*window, "actionInstalledMods")->trigger();

        QCOMPARE(responder->pendingAnswers(), 0);
        // The confirmation quotes the row's first column: the display name, or the id for the
        // older record.
        QCOMPARE(responder->seen().at(3).text,
                 QStringLiteral("Uninstall \"%1\"? Its files are taken out of the game directory "
                                "and the files it replaced or removed are put back.")
                     .arg(row.first()));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Done."));
        // The uninstall puts back base.pak's "base", removes data/hd/ and clears the stored
        // version for the id.
        QCOMPARE(readTree(game->path()), before);
        QVERIFY(!installedVersion(QStringLiteral("textures")).isValid());
    }

    // Installed through the window, then gone from the catalogue or never in it: both are listed
    // and taken out, and the catalogue's row no longer shows the version.
    void uninstallsWhatTheCatalogueDoesNotList()
    {
        // Serves one category holding textures, whose archive replaces data/base.pak and adds
        // stone.dds. The maps mod below is installed only through a record and appears nowhere in
        // the catalogue.
        const QByteArray catalogue = servedOneModCatalogue(
            QStringLiteral("Mods"), QStringLiteral("textures"), QStringLiteral("HD Textures"),
            zipOf({TestEntry::file("data/base.pak", "textured"),
                   TestEntry::file("data/hd/stone.dds", "stone")}));
        RecordHead retired;
        retired.displayName = QStringLiteral("Old Maps");
        retired.version = QStringLiteral("0.9");
        QCOMPARE(
            installFrom(QStringLiteral("maps"), {{QStringLiteral("maps/old.map"), "old"}}, retired),
            QString());

        window = startReadyTestWindow(*responder, *game, catalogue);
        QTableView *table = currentModlistTable(tabsOf(*window));
        QVERIFY(table);
        table->selectRow(0);
        // Lower bound for the installation time the dialog is expected to show, set one second
        // before the click. The upper bound is taken inside the answer.
        const QDateTime installStarted = QDateTime::currentDateTimeUtc().addSecs(-1);
        installButtonOf(*window)->click();
        QTRY_COMPARE(window->statusBar()->currentMessage(), QStringLiteral("Done."));
        QTRY_VERIFY(actionOf(*window, "actionInstalledMods")->isEnabled());
        // Column 2 of the catalogue row shows the installed version once Install has finished. The
        // second answer checks that it is empty again after the uninstall.
        QVERIFY(!table->model()->index(0, 2).data().toString().isEmpty());

        responder->expect(orClose([&](QWidget *dialog) {
            // Both mods are expected: the catalogue's mod first and the record-only mod second,
            // each with its recorded name and version.
            QCOMPARE(rowsOf(dialog),
                     (QList<QStringList> {{QStringLiteral("HD Textures"), QStringLiteral("1.0")},
                                          {QStringLiteral("Old Maps"), QStringLiteral("0.9")}}));
            QVERIFY(installedAtOf(dialog, 0) >= installStarted);
            QVERIFY(installedAtOf(dialog, 0) <= QDateTime::currentDateTimeUtc());
            uninstallRow(dialog, 0);
        }));
        responder->expect(pressYes());
        // One row is left. The catalogue row for textures no longer shows a version, and Old Maps
        // goes through the same select, confirm and reopen sequence.
        responder->expect(onceUninstalled(1, [table](QWidget *dialog) {
            QVERIFY(table->model()->index(0, 2).data().toString().isEmpty());
            QCOMPARE(rowsOf(dialog).first().first(), QStringLiteral("Old Maps"));
            uninstallRow(dialog, 0);
        }));
        responder->expect(pressYes());
        responder->expect(
            onceUninstalled(0, [](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); }));
        actionOf(*window, "actionInstalledMods")->trigger();

        QCOMPARE(responder->pendingAnswers(), 0);
        // Both uninstalls together leave the game as init wrote it.
        QCOMPARE(readTree(game->path()), before);
    }

    // The start-up exchange runs again without a restart: once the server answers, the catalogue
    // shows; a second Reload puts its tabs in place of the first's.
    void reloadShowsTheCatalogueOnceTheServerAnswers()
    {
        startWithoutServer();
        QAction *reload = actionOf(*window, "actionReload");
        QCOMPARE(reload->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(actionOf(*window, "actionInstalledMods")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+I")));
        QCOMPARE(window->findChild<QMenu *>(QStringLiteral("menuMods"))->title(),
                 QStringLiteral("Mods"));

        const QJsonObject mod {{QStringLiteral("id"), QStringLiteral("maps")},
                               {QStringLiteral("displayName"), QStringLiteral("Maps")},
                               {QStringLiteral("version"), QStringLiteral("2.0")}};
        // From here on, the start-up requests get a one-category, one-mod catalogue, so the next
        // Reload succeeds where start-up failed.
        routeStartupExchange(TestResponse::ok(
            QJsonDocument(QJsonArray {QJsonObject {{QStringLiteral("name"), QStringLiteral("Mods")},
                                                   {QStringLiteral("mods"), QJsonArray {mod}}}})
                .toJson()));
        QStringList lines;
        // Every status message is collected, so the whole sequence of a Reload is compared and not
        // only its last line.
        connect(window->statusBar(), &QStatusBar::messageChanged, this,
                [&lines](const QString &line) { lines << line; });
        // A QPointer turns null when its model is deleted. It is set after the first round and
        // must be null again at the second round's check, which shows the second Reload deleted
        // the first round's model.
        QPointer<QAbstractItemModel> firstModel;
        for (int round = 0; round < 2; ++round) {
            lines.clear();
            reload->trigger();
            // Checked right after trigger: while the exchange runs, Reload and Installed Mods are
            // disabled and the old tabs are gone.
            QVERIFY(!reload->isEnabled());
            QVERIFY(!actionOf(*window, "actionInstalledMods")->isEnabled());
            QCOMPARE(tabsOf(*window)->count(), 0);
            QTRY_COMPARE(window->statusBar()->currentMessage(), QStringLiteral("Ready."));
            QCOMPARE(lines,
                     (QStringList {QStringLiteral("Checking for updates..."),
                                   QStringLiteral("Downloading available mods..."),
                                   QStringLiteral("Ready.")}));
            QCOMPARE(tabsOf(*window)->count(), 1);
            QVERIFY(tabsOf(*window)->isEnabled());
            QVERIFY(reload->isEnabled());
            QVERIFY(firstModel.isNull());
            firstModel = currentModlistTable(tabsOf(*window))->model();
        }
    }
};

VODAVI_TEST_MAIN(InstalledModsTest)
#include "tst_installedmods.moc"
