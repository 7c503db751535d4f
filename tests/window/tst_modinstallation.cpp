/*
 * Runs installs, updates and the mod loader's update through the real window against the TLS test
 * server, then checks the game directory, the stored versions, the status lines and the boxes.
 * start routes every mod archive and the loader archive, publishes one category and starts a ready
 * window. It then clears the responder's record and the collected lines, so each test sees only
 * what follows. A job starts from select and Install. waitUntilIdle treats a progress bar with
 * maximum 1, enabled tabs and no pending answers as its end. Some tests first put an earlier
 * version in place with installAt.
 */
#include "ModalResponder.h"
#include "RecordedInstall.h"
#include "TestArchive.h"
#include "TestData.h"
#include "TestJson.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "WineForTests.h"
#include "base/files/OwnFolder.h"
#include "base/installation/InstallationRecord.h"
#include "base/installation/Uninstall.h"
#include "jobs/ModLoader.h"
#include "window/KavraVodavi.h"

#include <QAbstractButton>
#include <QAction>
#include <QCryptographicHash>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>

// Install, end to end in this process: the real window through the prompt and the start-up
// exchange, a row selected, Install clicked, the archive served by the TLS test server.
namespace {

// Lower-case hex, the form start gives catalogue entries that carry no digest of their own.
QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Patcher libraries are read from the test data folder by name plus .dll; a missing one aborts the
// run.
QByteArray fixture(const QString &name)
{
    QFile file(testDataPath(name + QStringLiteral(".dll")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Reads the version the window stores under installed/<id>; an id that was never installed gives
// an empty string.
QString installedVersion(const QString &id)
{
    return QSettings().value(QStringLiteral("installed/") + id).toString();
}

// The display name is the id in upper case, which is why boxes and status lines say "SECOND", "M"
// or "A".
QJsonObject modEntry(const QString &id, const QString &version)
{
    return QJsonObject {{QStringLiteral("id"), id},
                        {QStringLiteral("displayName"), id.toUpper()},
                        {QStringLiteral("version"), version}};
}

// Installs the mod's files into the game directory as the program would, at the version given.
QString installAt(const QString &gameDirectory, const ModFiles &mod, const QString &version)
{
    // Returns an empty string on success, as the tests check.
    RecordHead head;
    head.displayName = mod.id.toUpper();
    head.version = version;
    return installRecorded(QDir(gameDirectory), mod, head);
}

// Text of the error box after a failed install; the data rows put the box's title before it.
const QString installFailed = QStringLiteral(
    "An error occurred installing the mod. See the status bar for more information and try "
    "again later.");
// Lead-in of the notes box; the notes follow it unchanged.
const QString notesLeadIn =
    QStringLiteral("The mod has successfully installed. It has the following notes:\n\n");

} // namespace

// Lets a responder answer be a column of test data, as in overlapIsAsked_data.
Q_DECLARE_METATYPE(ModalResponder::Answer)

class ModInstallationTest : public QObject
{
    Q_OBJECT

private:
    // Holds what prepareWineForTests sets up for the whole class.
    QTemporaryDir root;
    std::unique_ptr<TestGameDirectory> game;
    std::unique_ptr<ModalResponder> responder;
    std::unique_ptr<KavraVodavi> window;
    // Every status bar message since start, in order.
    QStringList lines;

    // Publishes one category of mods, each with its archive, and starts the window on it.
    // The server announces the loader archive's own digest unless another is given.
    void start(const QList<QPair<QJsonObject, QByteArray>> &mods,
               const QByteArray &loaderArchive = zipOf({TestEntry::file("dinput8.dll", "loader")}),
               const QString &announcedLoaderSha256 = QString())
    {
        TlsTestServer &server = apiTestServer();
        // Routes and requests from an earlier test are dropped. Tests that then count two requests
        // expect nothing beyond the start-up's.
        server.clearRoutes();
        server.clearRequests();
        QJsonArray catalogue;
        for (const auto &mod : mods) {
            QJsonObject record = mod.first;
            // A digest is added only where the key is absent, so an entry given an empty sha256,
            // as in downloadRequest, keeps it empty.
            if (!record.contains(QLatin1String("sha256")))
                record.insert(QStringLiteral("sha256"), QString::fromLatin1(sha256(mod.second)));
            catalogue.append(record);
            // Each archive is served at the download path for its id.
            server.route(QStringLiteral("/api/download-mod?id=")
                             + record.value(QLatin1String("id")).toString(),
                         TestResponse::ok(mod.second));
        }
        // The loader's archive has a route on every start, under the id mod-loader.
        server.route(QStringLiteral("/api/download-mod?id=mod-loader"),
                     TestResponse::ok(loaderArchive));
        const QByteArray document =
            QJsonDocument(QJsonArray {QJsonObject {{QStringLiteral("name"), QStringLiteral("Mods")},
                                                   {QStringLiteral("mods"), catalogue}}})
                .toJson();
        // An empty announcedLoaderSha256 means the loader archive's own digest; modLoader passes
        // 64 'a' characters to make the two differ.
        window = startReadyTestWindow(*responder, *game, document,
                                      announcedLoaderSha256.isEmpty()
                                          ? QString::fromLatin1(sha256(loaderArchive))
                                          : announcedLoaderSha256);
        // What start-up showed is forgotten, so boxes() and lines hold only what the test does
        // next.
        responder->clear();
        lines.clear();
        connect(window->statusBar(), &QStatusBar::messageChanged, this,
                [this](const QString &line) { lines << line; });
    }

    QTableView *table() const
    {
        // The modlist table of whichever tab is current, so it follows tab changes.
        return tabsOf(*window)->currentWidget()->findChild<QTableView *>(
            QStringLiteral("modlistTable"));
    }

    void select(int row)
    {
        // Selects the whole row through column 1 and replaces any earlier selection.
        table()->selectionModel()->select(table()->model()->index(row, 1),
                                          QItemSelectionModel::ClearAndSelect
                                              | QItemSelectionModel::Rows);
    }

    // Clicks Install and waits until the window is idle again, every box answered.
    bool install()
    {
        installButtonOf(*window)->click();
        return waitUntilIdle();
    }

    bool waitUntilIdle()
    {
        // Allows up to two minutes, since a patcher runs under Wine.
        return QTest::qWaitFor(
            [this] {
                // A progress bar with maximum 0 marks a busy window, as downloadRequest checks;
                // maximum 1 marks it idle again.
                return progressBarOf(*window)->maximum() == 1 && tabsOf(*window)->isEnabled()
                    && responder->pendingAnswers() == 0;
            },
            120000);
    }

    QLabel *updatesLabel() const
    {
        return window->findChild<QLabel *>(QStringLiteral("updatesLabel"));
    }
    QAction *updateAll() const
    {
        return window->findChild<QAction *>(QStringLiteral("actionUpdateAll"));
    }

    QStringList boxes() const
    {
        // Each box as "title: text", the form the data rows list.
        QStringList seen;
        for (const SeenModal &box : responder->seen())
            seen << box.title + QStringLiteral(": ") + box.text;
        return seen;
    }

private slots:
    void initTestCase()
    {
        // Returns the names of what is missing, or an empty string when everything is ready.
        const QString missing = prepareWineForTests(root.path());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void init()
    {
        // Stored versions from earlier tests are cleared, so each test starts with none.
        QSettings().remove(QStringLiteral("installed"));
        // Where players keep games: spaces and letters beyond ASCII in the path.
        game = std::make_unique<TestGameDirectory>(QStringLiteral("Kavra Spiel \u00c5g\u00e5rd"));
        responder = std::make_unique<ModalResponder>();
    }

    void cleanup() { closeTestWindow(window, responder, game); }

    void installs_data()
    {
        QTest::addColumn<TestEntries>("archive");
        QTest::addColumn<Tree>("gameBefore");
        QTest::addColumn<Tree>("gameAfter");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QStringList>("boxes");

        const Tree velmora {{QStringLiteral("Velmora.exe"), QByteArray()}};
        // Adds entries to the bare game tree, which holds only Velmora.exe; a key already present
        // is overwritten.
        const auto with = [&velmora](const Tree &more) {
            Tree tree = velmora;
            for (auto it = more.begin(); it != more.end(); ++it)
                tree.insert(it.key(), it.value());
            return tree;
        };
        const QString done = QStringLiteral("Done.");

        // The NOTES file opens a box and is not copied.
        QTest::newRow("only NOTES: nothing copied, notes shown")
            << TestEntries {TestEntry::file("NOTES", "Have fun.\nReally.")} << velmora << velmora
            << done
            << QStringList {QStringLiteral("Mod information: ") + notesLeadIn
                            + QStringLiteral("Have fun.\nReally.")};
        // extra.dll stays out of the game, readme.txt is replaced, keep.txt stays and the empty
        // folder is created.
        QTest::newRow("files merged, libraries and control files left out")
            << TestEntries {TestEntry::file("data/textures/sky.dds", "sky"),
                            TestEntry::file("data/extra.dll", "lib"),
                            TestEntry::file("readme.txt", "new"),
                            TestEntry::directory("data/empty/")}
            << with({{QStringLiteral("readme.txt"), "old"},
                     {QStringLiteral("data/"), QByteArray()},
                     {QStringLiteral("data/keep.txt"), "keep"}})
            << with({{QStringLiteral("readme.txt"), "new"},
                     {QStringLiteral("data/"), QByteArray()},
                     {QStringLiteral("data/keep.txt"), "keep"},
                     {QStringLiteral("data/empty/"), QByteArray()},
                     {QStringLiteral("data/textures/"), QByteArray()},
                     {QStringLiteral("data/textures/sky.dds"), "sky"}})
            << done << QStringList();
        // new.txt is copied and then deleted by the list. old/gone.txt goes, while old/ stays
        // because stays.txt is still in it. The lines that climb out of the game directory or name
        // an absolute path remove nothing, and the line with a trailing space leaves
        // kept-by-name.txt alone.
        QTest::newRow("delete list applied after the copy")
            << TestEntries {TestEntry::file("new.txt", "carried"),
                            TestEntry::file("DELETE",
                                            "new.txt\r\n\r\nold/gone.txt\r\nold\r\n\r\n"
                                            "../outside.txt\r\nold/../../outside.txt\r\n"
                                            "ABSOLUTE\r\nC:/Windows/win.ini\r\n"
                                            "old/../kept-by-name.txt \r\n")}
            << with({{QStringLiteral("old/"), QByteArray()},
                     {QStringLiteral("old/gone.txt"), "x"},
                     {QStringLiteral("old/stays.txt"), "x"},
                     {QStringLiteral("kept-by-name.txt"), "x"}})
            << with({{QStringLiteral("old/"), QByteArray()},
                     {QStringLiteral("old/stays.txt"), "x"},
                     {QStringLiteral("kept-by-name.txt"), "x"}})
            << done << QStringList();
        // The patcher fixture writes patched.txt into the game, and the mod's own file is copied
        // after it.
        QTest::newRow("a patcher that succeeds runs before the copy")
            << TestEntries {TestEntry::file("patcher.dll", fixture("patcher_writes_file_mod")),
                            TestEntry::file("mod.txt", "m")}
            << velmora
            << with({{QStringLiteral("mod.txt"), "m"}, {QStringLiteral("patched.txt"), "GAME"}})
            << done << QStringList();
        // The patcher's own failure message, non-ASCII letter included, reaches the status line,
        // and the game is left as it was.
        QTest::newRow("a patcher that fails: nothing copied")
            << TestEntries {TestEntry::file("patcher.dll", fixture("patcher_fails_mod")),
                            TestEntry::file("mod.txt", "m")}
            << velmora << velmora
            << QStringLiteral("ERROR: Patching failed: Velmora.exe is newer than this patch "
                              "(caf\u00e9)")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        // This fixture is expected to fail verification, so it is not run and nothing is copied.
        QTest::newRow("an untrusted patcher is not run")
            << TestEntries {TestEntry::file("patcher.dll", fixture("patcher_writes_file_other")),
                            TestEntry::file("mod.txt", "m")}
            << velmora << velmora << QStringLiteral("ERROR: Failed to verify patcher.")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        QTest::newRow("a patcher that does not load: nothing copied")
            << TestEntries {TestEntry::file("patcher.dll", fixture("patcher_refuses_attach_mod")),
                            TestEntry::file("mod.txt", "m")}
            << velmora << velmora << QStringLiteral("ERROR: Failed to load patcher.")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        QTest::newRow("a patcher without Patch: nothing copied")
            << TestEntries {TestEntry::file("patcher.dll", fixture("patcher_no_export_mod")),
                            TestEntry::file("mod.txt", "m")}
            << velmora << velmora << QStringLiteral("ERROR: Patcher is invalid.")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        // No signature covers a library beside the patcher.
        QTest::newRow("a patcher that imports the library beside it: refused, nothing copied")
            << TestEntries {TestEntry::file("patcher.dll", fixture("patcher_needs_companion_mod")),
                            TestEntry::file("patcher_companion.dll", fixture("patcher_companion")),
                            TestEntry::file("mod.txt", "m")}
            << velmora << velmora
            << QStringLiteral("ERROR: Patcher loads \"patcher_companion.dll\", which is not a "
                              "system library.")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        // In sub/, patcher.dll is neither run nor copied, while sub/mod.txt is copied like any
        // file.
        QTest::newRow("a patcher in a subdirectory is neither run nor copied")
            << TestEntries {TestEntry::file("sub/patcher.dll", fixture("patcher_writes_file_mod")),
                            TestEntry::file("sub/mod.txt", "m")}
            << velmora
            << with({{QStringLiteral("sub/"), QByteArray()}, {QStringLiteral("sub/mod.txt"), "m"}})
            << done << QStringList();
        // An archive with no entries ends in an error and changes nothing.
        QTest::newRow("an empty archive")
            << TestEntries {} << velmora << velmora
            << QStringLiteral("ERROR: Downloaded archive is empty. Report this as a bug.")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        // a.txt is copied before the file named blocked stops the folder from being made, and the
        // game keeps a.txt.
        QTest::newRow("a copy that fails midway keeps what was copied")
            << TestEntries {TestEntry::file("a.txt", "a"), TestEntry::file("blocked/b.txt", "b")}
            << with({{QStringLiteral("blocked"), "a file where a folder must go"}})
            << with({{QStringLiteral("a.txt"), "a"},
                     {QStringLiteral("blocked"), "a file where a folder must go"}})
            << QStringLiteral("ERROR: Could not make the folder blocked: a file of that name is "
                              "there.")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        // Neither the patcher nor the merge may change anything that no record could take back.
        QTest::newRow("a damaged record of an earlier installation: nothing changed")
            << TestEntries {TestEntry::file("patcher.dll", fixture("patcher_writes_file_mod")),
                            TestEntry::file("mod.txt", "m")}
            << with({{ownFolderName() + QStringLiteral("/7468652d6d6f64/record.json"), "{\"fi"}})
            << velmora
            << QStringLiteral("ERROR: The record of an earlier installation cannot be used: it is "
                              "damaged.")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        // A folder players moved elsewhere and linked back ("LINK": to the same name outside).
        // Found before the patcher runs, and named to the player.
        QTest::newRow("a folder of the game that is a link: nothing changed")
            << TestEntries {TestEntry::file("patcher.dll", fixture("patcher_writes_file_mod")),
                            TestEntry::file("saves/mod.sav", "m")}
            << with({{QStringLiteral("saves"), "LINK"}})
            << with({{QStringLiteral("saves"), "LINK"}})
            << QStringLiteral("ERROR: \"saves\" in the game directory is a link or lies behind "
                              "one: the installation changes nothing through links.")
            << QStringList {QStringLiteral("Error: ") + installFailed};
        // A NOTES link opens no box and is not copied, while mod.txt is.
        QTest::newRow("control files that are links are left alone")
            << TestEntries {TestEntry::symbolicLink("NOTES", "/etc/hostname"),
                            TestEntry::file("mod.txt", "m")}
            << velmora << with({{QStringLiteral("mod.txt"), "m"}}) << done << QStringList();
    }

    void installs()
    {
        QFETCH(TestEntries, archive);
        QFETCH(Tree, gameBefore);
        QFETCH(Tree, gameAfter);
        QFETCH(QString, lastLine);
        QFETCH(QStringList, boxes);

        // The escaping lines of a delete list name a sentinel beside the game directory and one
        // elsewhere by its absolute path.
        QTemporaryDir outside;
        QVERIFY(writeTree(outside.path(), {{QStringLiteral("absolute.txt"), "sentinel"}}));
        const QByteArray link = "LINK";
        // Each LINK value becomes a real symbolic link to a folder of the same name in outside,
        // holding player.sav. It is then taken out of gameBefore so that writeTree does not write
        // it as a file.
        for (auto it = gameBefore.begin(); it != gameBefore.end();) {
            if (it.value() != link) {
                ++it;
                continue;
            }
            QVERIFY(writeTree(outside.path(), {{it.key() + QStringLiteral("/player.sav"), "p"}}));
            QVERIFY(QFile::link(outside.filePath(it.key()), game->filePath(it.key())));
            it = gameBefore.erase(it);
        }
        const Tree outsideBefore = readTree(outside.path());
        // The parent of the game directory gets an outside.txt sentinel, which the ../ lines of a
        // delete list point at.
        const QString beside =
            QFileInfo(game->path()).absolutePath() + QStringLiteral("/outside.txt");
        QFile::remove(beside);
        QVERIFY(writeTree(QFileInfo(beside).absolutePath(),
                          {{QStringLiteral("outside.txt"), "sentinel"}}));
        QVERIFY(writeTree(game->path(), gameBefore));
        // Replaces ABSOLUTE in a delete list with the absolute path of the sentinel in outside.
        for (TestEntry &entry : archive) {
            if (entry.name == "DELETE")
                entry.data.replace(
                    "ABSOLUTE",
                    QFile::encodeName(outside.filePath(QStringLiteral("absolute.txt"))));
        }

        start({{QJsonObject {{QStringLiteral("id"), QStringLiteral("the-mod")},
                             {QStringLiteral("displayName"), QStringLiteral("The Mod")},
                             {QStringLiteral("version"), QStringLiteral("2.1")}},
                zipOf(archive)}});
        select(0);
        // One Ok for each box the row expects; install() waits until all of them are used.
        for (int i = 0; i < boxes.size(); ++i)
            responder->expect(ModalResponder::pressOk());
        QVERIFY(install());

        Tree expected;
        // Links in the expected tree take the "-> target" form. GAME becomes the game's path on
        // Wine's Z: drive, which is what the patcher writes.
        for (auto it = gameAfter.begin(); it != gameAfter.end(); ++it) {
            if (it.value() == link)
                expected.insert(it.key(), "-> " + QFile::encodeName(outside.filePath(it.key())));
            else
                expected.insert(it.key(),
                                it.value() == "GAME" ? ("Z:" + game->path()).toUtf8() : it.value());
        }
        QCOMPARE(gameFilesOf(game->path()), expected);
        // Nothing outside the game directory changed, the linked folders included.
        QCOMPARE(readTree(outside.path()), outsideBefore);
        // The remove succeeds only if the sentinel beside the game is still there.
        QVERIFY(QFile::remove(beside));
        QCOMPARE(this->boxes(), boxes);
        const bool succeeded = lastLine == QLatin1String("Done.");
        // The record, the stored version and the version column are set only after Done.; a failed
        // install leaves the version empty.
        if (succeeded)
            QVERIFY(hasInstallationRecord(QDir(game->path()), QStringLiteral("the-mod")));
        QCOMPARE(installedVersion(QStringLiteral("the-mod")),
                 succeeded ? QStringLiteral("2.1") : QString());
        QCOMPARE(table()->model()->index(0, 2).data().toString(),
                 succeeded ? QStringLiteral("2.1") : QString());
        QCOMPARE(window->statusBar()->currentMessage(), lastLine);
        if (!boxes.isEmpty())
            QCOMPARE(responder->seen().constLast().statusLine, lastLine);
        QCOMPARE(lines.first(), QStringLiteral("Downloading \"The Mod\"..."));
        QVERIFY(lines.contains(QStringLiteral("Extracting \"The Mod\"...")));
    }

    void downloadRequest_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<bool>("installed");
        QTest::newRow("a record without digest is not installed") << "no digest"
                                                                  << "Ready." << false;
        QTest::newRow("a digest in upper case matches") << "upper digest"
                                                        << "Done." << true;
        QTest::newRow("not an archive") << "not an archive"
                                        << "ERROR: Unrecognized archive format" << false;
        QTest::newRow("no temporary file") << "no temporary file"
                                           << "ERROR: Can't create temporary file!" << false;
        QTest::newRow("no folder to extract into") << "no folder to extract into"
                                                   << "ERROR: Archive is empty." << false;
    }

    void downloadRequest()
    {
        QFETCH(QString, situation);
        QFETCH(QString, lastLine);
        QFETCH(bool, installed);
        // Only the not-an-archive case serves bytes that are not a zip; every other case serves a
        // valid one-file archive.
        const QByteArray archive = situation == QLatin1String("not an archive")
            ? QByteArray("just some text, no archive at all")
            : zipOf({TestEntry::file("a.txt", "a")});
        // The id has dots, an underscore and a hyphen, and the name has quotes; both are expected
        // to pass through as written.
        QJsonObject record {{QStringLiteral("id"), QStringLiteral("x.y_z-1")},
                            {QStringLiteral("displayName"), QStringLiteral("X \"Y\"")},
                            {QStringLiteral("version"), QStringLiteral("1")}};
        // An empty sha256 key stays empty, because start adds a digest only where the key is
        // missing.
        if (situation == QLatin1String("no digest"))
            record.insert(QStringLiteral("sha256"), QString());
        // Upper-case hex must still match the archive's digest.
        if (situation == QLatin1String("upper digest"))
            record.insert(QStringLiteral("sha256"), QString::fromLatin1(sha256(archive).toUpper()));
        start({{record, archive}});
        select(0);
        if (situation == QLatin1String("no digest")) {
            // Nothing would vouch for what arrives: the row cannot be installed.
            QVERIFY(!installButtonOf(*window)->isEnabled());
            installButtonOf(*window)->click();
            QCOMPARE(window->statusBar()->currentMessage(), lastLine);
            // Two requests means only the start-up's were made; no download was requested.
            QCOMPARE(apiTestServer().requests().size(), 2);
            return;
        }
        // Each failing case answers one error box.
        if (!installed)
            responder->expect(ModalResponder::pressOk());

        const QByteArray temp = qgetenv("TMPDIR");
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        // Tests run as root: only a file system that takes no files refuses it. The download goes
        // to the application's data folder.
        const QByteArray missing = "/proc";
        // XDG_DATA_HOME under /proc leaves no place for the download's file.
        if (situation == QLatin1String("no temporary file"))
            qputenv("XDG_DATA_HOME", missing);
        // Our folder in the game directory made a link: nothing is staged through it, and the
        // system's temporary folder takes nothing either.
        QTemporaryDir linkTarget;
        const QString ownFolder = game->filePath(ownFolderName());
        // Our folder in the game becomes a link; the empty check further down shows nothing was
        // staged through it.
        if (situation == QLatin1String("no folder to extract into"))
            QVERIFY(QFile::link(linkTarget.path(), ownFolder));
        installButtonOf(*window)->click();
        // Read right after the click, before the event loop runs: tabs and Install are disabled
        // and the progress bar is indeterminate.
        const bool busy = !tabsOf(*window)->isEnabled() && !installButtonOf(*window)->isEnabled()
            && progressBarOf(*window)->maximum() == 0;
        // The download's file exists by now; the extraction's directory is made later.
        if (situation == QLatin1String("no folder to extract into"))
            qputenv("TMPDIR", missing);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return progressBarOf(*window)->maximum() == 1 && responder->pendingAnswers() == 0;
            },
            20000));
        // The environment is restored before any check, so a failing check still leaves it as it
        // was for later tests.
        qputenv("TMPDIR", temp);
        // An XDG_DATA_HOME that was unset is unset again rather than set to empty.
        if (data.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", data);
        if (situation == QLatin1String("no folder to extract into")) {
            QVERIFY(QDir(linkTarget.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
            // Removes the link itself; the target folder is left to its QTemporaryDir.
            QVERIFY(QFile::remove(ownFolder));
        }

        QCOMPARE(window->statusBar()->currentMessage(), lastLine);
        QCOMPARE(installedVersion(QStringLiteral("x.y_z-1")),
                 installed ? QStringLiteral("1") : QString());
        // The window is busy at once, while the download's file is made off its thread.
        QVERIFY(busy);
        // The name's quotes appear unescaped inside the line's own quotes.
        QCOMPARE(lines.first(), QStringLiteral("Downloading \"X \"Y\"\"..."));
        if (situation == QLatin1String("no temporary file")) {
            // Nothing was requested, and the window is as it was.
            QVERIFY(tabsOf(*window)->isEnabled() && installButtonOf(*window)->isEnabled());
            // Failing before any request leaves the window usable and the server untouched.
            QCOMPARE(apiTestServer().requests().size(), 2);
        } else {
            // Otherwise the download went out with the id unchanged in the query.
            QCOMPARE(apiTestServer().requests().constLast(),
                     QStringLiteral("GET /api/download-mod?id=x.y_z-1"));
        }
        if (!installed) {
            QCOMPARE(
                this->boxes(),
                QStringList {QStringLiteral("Error: An error occurred downloading the mod. See "
                                            "the status bar for more information and try "
                                            "again later.")});
            QCOMPARE(responder->seen().first().statusLine, lastLine);
        }
    }

    void modsFolderStartsTheLoaderWhileNotesAreOpen()
    {
        start({{QJsonObject {{QStringLiteral("id"), QStringLiteral("m")},
                             {QStringLiteral("displayName"), QStringLiteral("M")},
                             {QStringLiteral("version"), QStringLiteral("1")}},
                zipOf({TestEntry::file("mods/m.txt", "m"), TestEntry::file("NOTES", "n")})}});
        select(0);
        bool loaderInstalledUnderNotes = false;
        // The notes box is held open while the answer waits up to 20 seconds for dinput8.dll.
        // Seeing it appear shows the loader is installed while the notes are still shown.
        responder->expect([&](QWidget *box) {
            loaderInstalledUnderNotes = QTest::qWaitFor(
                [&] { return QFile::exists(game->filePath(QStringLiteral("dinput8.dll"))); },
                20000);
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        });
        QVERIFY(install());
        QVERIFY(loaderInstalledUnderNotes);
        // The loader is fetched by its own job, with its own status line and request.
        QVERIFY(lines.contains(QStringLiteral("Downloading \"Mod Loader\"...")));
        QCOMPARE(responder->seen().first().statusLine, QStringLiteral("Done."));
        QVERIFY(apiTestServer().requests().contains(
            QStringLiteral("GET /api/download-mod?id=mod-loader")));
    }

    void reinstallOverAnEarlierVersion()
    {
        // A stored version with no record and files written directly: the window knows 1.0 but has
        // nothing to take back.
        QSettings().setValue(QStringLiteral("installed/m"), QStringLiteral("1.0"));
        QVERIFY(
            writeTree(game->path(),
                      {{QStringLiteral("a.txt"), "v1"}, {QStringLiteral("only-in-v1.txt"), "v1"}}));
        start({{QJsonObject {{QStringLiteral("id"), QStringLiteral("m")},
                             {QStringLiteral("displayName"), QStringLiteral("M")},
                             {QStringLiteral("version"), QStringLiteral("2.0")}},
                zipOf({TestEntry::file("a.txt", "v2")})}});
        // The version column shows the stored 1.0 before the reinstall.
        QCOMPARE(table()->model()->index(0, 2).data().toString(), QStringLiteral("1.0"));
        select(0);
        QVERIFY(install());
        // only-in-v1.txt remains because no record lists it, while a.txt is overwritten.
        QCOMPARE(gameFilesOf(game->path()),
                 Tree({{QStringLiteral("Velmora.exe"), QByteArray()},
                       {QStringLiteral("a.txt"), "v2"},
                       {QStringLiteral("only-in-v1.txt"), "v1"}}));
        QCOMPARE(installedVersion(QStringLiteral("m")), QStringLiteral("2.0"));
    }

    // The example players meet: 1.0 replaced data/p0.pak and added new/a.bin and new/b.bin; 2.0
    // replaces data/p1.pak and adds new/a.bin. After the update nothing of 1.0 is left.
    void installOverAnotherVersionIsACleanUpdate()
    {
        QVERIFY(writeTree(
            game->path(),
            {{QStringLiteral("data/p0.pak"), "p0"}, {QStringLiteral("data/p1.pak"), "p1"}}));
        const Tree original = gameFilesOf(game->path());
        // Version 1.0 replaces p0.pak and adds new/a.bin and new/b.bin, all of them recorded.
        QCOMPARE(installAt(game->path(),
                           {QStringLiteral("m"),
                            {{QStringLiteral("data/p0.pak"), "p0 1.0"},
                             {QStringLiteral("new/a.bin"), "a 1.0"},
                             {QStringLiteral("new/b.bin"), "b 1.0"}},
                            {}},
                           QStringLiteral("1.0")),
                 QString());
        start({{modEntry(QStringLiteral("m"), QStringLiteral("2.0")),
                zipOf({TestEntry::file("data/p1.pak", "p1 2.0"),
                       TestEntry::file("new/a.bin", "a 2.0")})}});
        select(0);
        QVERIFY(install());

        // Expected result: p0.pak is back to "p0", new/b.bin is gone, and p1.pak and new/a.bin
        // come from 2.0.
        Tree updated = original;
        updated.insert(QStringLiteral("data/p1.pak"), "p1 2.0");
        updated.insert(QStringLiteral("new/"), QByteArray());
        updated.insert(QStringLiteral("new/a.bin"), "a 2.0");
        QCOMPARE(gameFilesOf(game->path()), updated);
        QVERIFY(lines.contains(QStringLiteral("Removing version 1.0 of \"M\"...")));
        QCOMPARE(lines.constLast(), QStringLiteral("Done."));
        QCOMPARE(installedVersion(QStringLiteral("m")), QStringLiteral("2.0"));
        // The installed version now matches the catalogue's 2.0, so no update is counted.
        QVERIFY(!updatesLabel()->isVisible());
    }

    void overlapIsAsked_data()
    {
        QTest::addColumn<ModalResponder::Answer>("answer");
        QTest::addColumn<bool>("installed");
        QTest::newRow("Continue") << ModalResponder::pressButton(QStringLiteral("Continue"))
                                  << true;
        // Return presses the default button, Cancel.
        QTest::newRow("Cancel, the default") << ModalResponder::pressReturn() << false;
        QTest::newRow("Esc") << ModalResponder::reject() << false;
    }

    // Installing over files another mod wrote asks first; Cancel leaves the game as it was.
    void overlapIsAsked()
    {
        QFETCH(ModalResponder::Answer, answer);
        QFETCH(bool, installed);
        // first writes a.txt and b.txt, and second writes a.txt and c.txt, so one file overlaps,
        // as the box counts.
        QCOMPARE(
            installAt(game->path(),
                      {QStringLiteral("first"),
                       {{QStringLiteral("a.txt"), "first"}, {QStringLiteral("b.txt"), "first"}},
                       {}},
                      QStringLiteral("1")),
            QString());
        const Tree before = gameFilesOf(game->path());
        start({{modEntry(QStringLiteral("second"), QStringLiteral("1")),
                zipOf({TestEntry::file("a.txt", "second"), TestEntry::file("c.txt", "second")})}});
        select(0);
        responder->expect(answer);
        QVERIFY(install());

        QCOMPARE(boxes(),
                 QStringList {QStringLiteral("Mods Overlap: Installing \"SECOND\" would replace "
                                             "files that other installed mods wrote:\n\n"
                                             "\"FIRST\": 1 file\n\nUninstalling any of them "
                                             "later still gives back what each one found.")});
        QCOMPARE(responder->seen().constFirst().icon, int(QMessageBox::Question));
        const QDir gameDirectory(game->path());
        // A record for second exists exactly when Continue was chosen.
        QCOMPARE(hasInstallationRecord(gameDirectory, QStringLiteral("second")), installed);
        if (!installed) {
            QCOMPARE(gameFilesOf(game->path()), before);
            QCOMPARE(lines.constLast(), QStringLiteral("Cancelled installing \"SECOND\"."));
            return;
        }
        // Uninstalling first while second's a.txt is in place, and then second, must still end
        // with the bare game.
        QCOMPARE(readTree(game->path()).value(QStringLiteral("a.txt")), QByteArray("second"));
        QVERIFY(uninstallRecordedMod(gameDirectory, QStringLiteral("first")));
        QVERIFY(uninstallRecordedMod(gameDirectory, QStringLiteral("second")));
        QCOMPARE(gameFilesOf(game->path()), Tree({{QStringLiteral("Velmora.exe"), QByteArray()}}));
    }

    void updateMarks_data()
    {
        QTest::addColumn<QString>("installed"); // empty: not installed
        QTest::addColumn<bool>("inAnotherGameDirectory");
        QTest::addColumn<QString>("toolTip"); // empty: not marked
        // Any installed version other than 2.0, older or newer, is marked. The same version, an
        // install in another game directory, or no install at all is not.
        QTest::newRow("an older version")
            << QStringLiteral("1.0") << false << QStringLiteral("Installed 1.0; 2.0 available");
        QTest::newRow("a newer version")
            << QStringLiteral("3.0") << false << QStringLiteral("Installed 3.0; 2.0 available");
        QTest::newRow("the catalogue's version") << QStringLiteral("2.0") << false << QString();
        QTest::newRow("an older version in another game directory")
            << QStringLiteral("1.0") << true << QString();
        QTest::newRow("not installed") << QString() << false << QString();
    }

    // A row is marked where the game directory holds another version than the catalogue's, and
    // the status bar counts the marked mods.
    void updateMarks()
    {
        QFETCH(QString, installed);
        QFETCH(bool, inAnotherGameDirectory);
        QFETCH(QString, toolTip);
        // A second game directory, used only by the row that installs elsewhere.
        const TestGameDirectory other;
        if (!installed.isEmpty()) {
            QCOMPARE(installAt(inAnotherGameDirectory ? other.path() : game->path(),
                               {QStringLiteral("m"), {{QStringLiteral("m.txt"), "m"}}, {}},
                               installed),
                     QString());
        }
        start({{modEntry(QStringLiteral("m"), QStringLiteral("2.0")),
                zipOf({TestEntry::file("m.txt", "m")})},
               {modEntry(QStringLiteral("n"), QStringLiteral("1")),
                zipOf({TestEntry::file("n.txt", "n")})}});
        // The mark sits on the name column as a tooltip and an icon; row n is not installed in any
        // case and carries no icon.
        const QModelIndex name = table()->model()->index(0, 0);
        QCOMPARE(name.data(Qt::ToolTipRole).toString(), toolTip);
        QCOMPARE(name.data(Qt::DecorationRole).isValid(), !toolTip.isEmpty());
        QVERIFY(!table()->model()->index(1, 0).data(Qt::DecorationRole).isValid());
        // One marked row gives the singular label and enables Update All.
        QCOMPARE(updatesLabel()->isVisible(), !toolTip.isEmpty());
        if (!toolTip.isEmpty())
            QCOMPARE(updatesLabel()->text(), QStringLiteral("1 update available"));
        QCOMPARE(updateAll()->isEnabled(), !toolTip.isEmpty());
    }

    // Update All installs each marked mod in turn and stops at the first failure; run again, it
    // finishes the rest.
    void updateAllStopsAtTheFirstFailure()
    {
        const QStringList ids {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QList<QPair<QJsonObject, QByteArray>> catalogue;
        for (const QString &id : ids) {
            // a, b and c are installed at 1.0 and the catalogue offers 2.0 of each, so three
            // updates are counted.
            QCOMPARE(installAt(game->path(), {id, {{id + QStringLiteral(".txt"), "1.0"}}, {}},
                               QStringLiteral("1.0")),
                     QString());
            catalogue.append(
                {modEntry(id, QStringLiteral("2.0")),
                 zipOf({TestEntry::file((id + QStringLiteral(".txt")).toUtf8(), "2.0")})});
        }
        start(catalogue);
        QCOMPARE(updatesLabel()->text(), QStringLiteral("3 updates available"));
        // b's route is replaced after start has set it, so its download answers 404 with a body.
        TestResponse missing = TestResponse::ok("gone");
        missing.status = 404;
        apiTestServer().route(QStringLiteral("/api/download-mod?id=b"), missing);
        // One error box for b, where the run is expected to stop.
        responder->expect(ModalResponder::pressOk());
        updateAll()->trigger();
        QVERIFY(waitUntilIdle());
        // a was updated before b failed, and c was not reached.
        QCOMPARE(readTree(game->path()).value(QStringLiteral("a.txt")), QByteArray("2.0"));
        QCOMPARE(readTree(game->path()).value(QStringLiteral("c.txt")), QByteArray("1.0"));
        QCOMPARE(updatesLabel()->text(), QStringLiteral("2 updates available"));

        // With b served again, a second run updates b and c.
        apiTestServer().route(QStringLiteral("/api/download-mod?id=b"),
                              TestResponse::ok(catalogue.at(1).second));
        updateAll()->trigger();
        QVERIFY(waitUntilIdle());
        for (const QString &id : ids)
            QCOMPARE(readTree(game->path()).value(id + QStringLiteral(".txt")), QByteArray("2.0"));
        QVERIFY(!updatesLabel()->isVisible());
        QVERIFY(!updateAll()->isEnabled());
    }

    // Cancel during Update All stops it there: the mod under way and those after stay as they were.
    void updateAllStopsForCancel()
    {
        QList<QPair<QJsonObject, QByteArray>> catalogue;
        for (const QString &id : {QStringLiteral("a"), QStringLiteral("b")}) {
            QCOMPARE(installAt(game->path(), {id, {{id + QStringLiteral(".txt"), "1.0"}}, {}},
                               QStringLiteral("1.0")),
                     QString());
            catalogue.append({modEntry(id, QStringLiteral("2.0")),
                              zipOf({TestEntry::file((id + QStringLiteral(".txt")).toUtf8(),
                                                     QByteArray(256 * 1024, 'x'))})});
        }
        start(catalogue);
        // a is served in 4096-byte chunks 20 ms apart, so that Cancel can be clicked while its
        // download runs.
        TestResponse slow = TestResponse::ok(catalogue.first().second);
        slow.chunkSize = 4096;
        slow.chunkDelayMs = 20;
        apiTestServer().route(QStringLiteral("/api/download-mod?id=a"), slow);
        updateAll()->trigger();
        // Cancel is clicked only once a's download has started.
        QVERIFY(QTest::qWaitFor(
            [this] { return lines.contains(QStringLiteral("Downloading \"A\"...")); }));
        window->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        QVERIFY(waitUntilIdle());

        QCOMPARE(lines.constLast(), QStringLiteral("Cancelled installing \"A\"."));
        // Neither a, which was under way, nor b, which came after it, changed.
        for (const char *file : {"a.txt", "b.txt"})
            QCOMPARE(readTree(game->path()).value(QLatin1String(file)), QByteArray("1.0"));
        QCOMPARE(updatesLabel()->text(), QStringLiteral("2 updates available"));
    }

    // Cancel shows only while a Cancel would stop the step under way: the download and the
    // extraction, not the taking back of the version before nor a patcher.
    void cancelOfferedOnlyWhereItWorks()
    {
        QCOMPARE(installAt(game->path(),
                           {QStringLiteral("a"), {{QStringLiteral("a.txt"), "1.0"}}, {}},
                           QStringLiteral("1.0")),
                 QString());
        start({{modEntry(QStringLiteral("a"), QStringLiteral("2.0")),
                zipOf({TestEntry::file("patcher.dll", fixture("patcher_writes_file_mod")),
                       TestEntry::file("a.txt", "2.0")})}});
        const auto *cancel = window->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        QStringList seen;
        // Records each status line with [Cancel] when the button is visible at the moment the line
        // changes.
        connect(window->statusBar(), &QStatusBar::messageChanged, this,
                [&seen, cancel](const QString &line) {
                    seen << line + (cancel->isVisible() ? QStringLiteral(" [Cancel]") : QString());
                });
        select(0);
        // On failure the recorded lines are printed.
        QVERIFY2(install(), qPrintable(seen.join(QLatin1Char('|'))));
        // Cancel shows during download and extraction only; removing 1.0, verifying and applying
        // the patcher run without it.
        QCOMPARE(seen.join(QLatin1Char('|')),
                 QStringLiteral("Downloading \"A\"... [Cancel]|Extracting \"A\"... [Cancel]|"
                                "Removing version 1.0 of \"A\"...|Verifying patcher in \"A\"...|"
                                "Applying \"A\"...|Done."));
    }

    void installFromTheKeyboard_data()
    {
        QTest::addColumn<Qt::Key>("pressKey");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
    }

    // Tab goes tab bar, table, Install, then the banner's Update while the banner shows; the
    // arrow keys choose the row and the key presses the focused button.
    void installFromTheKeyboard()
    {
        QFETCH(Qt::Key, pressKey);
        const QByteArray firstArchive = zipOf({TestEntry::file("first.txt", "1")});
        const QByteArray secondArchive = zipOf({TestEntry::file("second.txt", "2")});
        // The digests are set here, and start leaves entries that already carry one as they are.
        const QJsonObject first {{QStringLiteral("id"), QStringLiteral("first")},
                                 {QStringLiteral("displayName"), QStringLiteral("First")},
                                 {QStringLiteral("version"), QStringLiteral("1")},
                                 {QStringLiteral("sha256"), sha256Text(firstArchive)}};
        const QJsonObject second {{QStringLiteral("id"), QStringLiteral("second")},
                                  {QStringLiteral("displayName"), QStringLiteral("Second")},
                                  {QStringLiteral("version"), QStringLiteral("2")},
                                  {QStringLiteral("sha256"), sha256Text(secondArchive)}};
        start({{first, firstArchive}, {second, secondArchive}});
        // A later category's page joins the window after the first one, as the next tab.
        addTestCatalogueTab(*window, QStringLiteral("More"), QJsonArray {first, second});
        // Focus moves with key events only in an active window.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Keys go where the system sends them: to the focused widget, else to the window.
        const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : window.get(), key, modifiers);
        };

        // Tab reaches the tab bar, Right makes More current, Tab reaches its table, and Down
        // leaves a row selected so that Install is enabled.
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabsOf(*window)->tabBar());
        press(Qt::Key_Right);
        QCOMPARE(tabsOf(*window)->currentIndex(), 1);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table());
        press(Qt::Key_Down);
        QVERIFY(installButtonOf(*window)->isEnabled());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), installButtonOf(*window));

        // Shown only to check the focus chain, and hidden again before the key press.
        modLoaderBannerOf(*window)->show();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), modLoaderUpdateButtonOf(*window));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), installButtonOf(*window));
        modLoaderBannerOf(*window)->hide();

        // The focused Install button takes the key, and the download that follows is Second's, the
        // row reached with Down.
        press(pressKey);
        QVERIFY2(!lines.isEmpty(), "the key did not press Install");
        QCOMPARE(lines.first(), QStringLiteral("Downloading \"Second\"..."));
        QVERIFY(waitUntilIdle());
        QCOMPARE(apiTestServer().requests().constLast(),
                 QStringLiteral("GET /api/download-mod?id=second"));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Done."));
        QCOMPARE(installedVersion(QStringLiteral("second")), QStringLiteral("2"));
    }

    void installWithoutSelectionDoesNothing()
    {
        // A catalogue entry with nothing but an id, served with an empty archive.
        start({{QJsonObject {{QStringLiteral("id"), QStringLiteral("m")}}, zipOf({})}});
        // Forced on, since the button is off with no row selected; the click must still start
        // nothing.
        installButtonOf(*window)->setEnabled(true);
        installButtonOf(*window)->click();
        QTest::qWait(200);
        // After 200 ms there are no requests beyond the start-up's two, no status line and no box.
        QCOMPARE(apiTestServer().requests().size(), 2);
        QVERIFY(lines.isEmpty());
        QVERIFY(responder->seen().isEmpty());
    }

    void refreshSignalsTheCapturedRowsModel()
    {
        const QByteArray archive = zipOf({TestEntry::file("a.txt", "a")});
        TlsTestServer &server = apiTestServer();
        start({{QJsonObject {{QStringLiteral("id"), QStringLiteral("m")},
                             {QStringLiteral("displayName"), QStringLiteral("M")},
                             {QStringLiteral("version"), QStringLiteral("3")}},
                archive}});
        // A second page becomes current while the download runs: the row to refresh is still
        // the one of the first page's model.
        QAbstractItemModel *model = table()->model();
        // Spies on the first page's model, which is captured before another page becomes current.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        select(0);
        TestResponse slow = TestResponse::ok(archive);
        // 64-byte chunks 20 ms apart keep the download running while the new tab is added.
        slow.chunkSize = 64;
        slow.chunkDelayMs = 20;
        server.route(QStringLiteral("/api/download-mod?id=m"), slow);
        installButtonOf(*window)->click();
        // The tab widget takes the new page, and it becomes current while the job runs.
        auto *other = new QWidget;
        tabsOf(*window)->addTab(other, QStringLiteral("Other"));
        tabsOf(*window)->setCurrentWidget(other);
        QVERIFY(QTest::qWaitFor([&] { return progressBarOf(*window)->maximum() == 1; }, 20000));
        // One dataChanged on the captured model, spanning row 0 from column 0 to column 2, the
        // version column that now reads 3.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model->index(0, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), model->index(0, 2));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("3"));
    }

    void modLoader_data()
    {
        QTest::addColumn<TestEntries>("archive");
        QTest::addColumn<bool>("digestMatches");
        QTest::addColumn<bool>("loaderInstalled");
        QTest::addColumn<QString>("lastLine");
        const QString failed = QStringLiteral("ERROR: Mod loader missing from archive.");
        // The top-level dinput8.dll is taken, and extra.txt is not copied.
        QTest::newRow("replaces the loader")
            << TestEntries {TestEntry::file("dinput8.dll", "new loader"),
                            TestEntry::file("extra.txt", "never copied")}
            << true << true << QStringLiteral("Done.");
        // A loader only in sub/, or a link named dinput8.dll, ends with the missing-loader
        // message.
        QTest::newRow("loader only in a subdirectory")
            << TestEntries {TestEntry::file("sub/dinput8.dll", "new loader")} << true << false
            << failed;
        QTest::newRow("a link named dinput8.dll")
            << TestEntries {TestEntry::symbolicLink("dinput8.dll", "/etc/hostname")} << true
            << false << failed;
        // A digest that differs ends with its own hash message, and the old loader stays.
        QTest::newRow("archive digest differs")
            << TestEntries {TestEntry::file("dinput8.dll", "new loader")} << false << false
            << QStringLiteral("ERROR: Downloaded data has incorrect hash.");
    }

    void modLoader()
    {
        QFETCH(TestEntries, archive);
        QFETCH(bool, digestMatches);
        QFETCH(bool, loaderInstalled);
        QFETCH(QString, lastLine);
        // An old loader and another proxy library are in the game first; version.dll must survive
        // in every case.
        QVERIFY(writeTree(game->path(),
                          {{QStringLiteral("dinput8.dll"), "old loader"},
                           {QStringLiteral("version.dll"), "some other proxy"}}));
        const QByteArray loaderArchive = zipOf(archive);
        // No mods. When the digest is meant to differ, 64 'a' characters announce a digest the
        // archive does not have.
        start({}, loaderArchive, digestMatches ? QString() : QString(64, QLatin1Char('a')));
        // The banner is shown by hand, because its Update button starts the loader job.
        modLoaderBannerOf(*window)->show();
        // Every failure, the digest one included, opens one error box.
        if (lastLine != QLatin1String("Done."))
            responder->expect(ModalResponder::pressOk());

        modLoaderUpdateButtonOf(*window)->click();
        QVERIFY(QTest::qWaitFor(
            [&] {
                return progressBarOf(*window)->maximum() == 1 && responder->pendingAnswers() == 0;
            },
            20000));

        QCOMPARE(window->statusBar()->currentMessage(), lastLine);
        QCOMPARE(lines.first(), QStringLiteral("Downloading \"Mod Loader\"..."));
        const Tree after = readTree(game->path());
        QCOMPARE(after.value(QStringLiteral("dinput8.dll")),
                 QByteArray(loaderInstalled ? "new loader" : "old loader"));
        QCOMPARE(after.value(QStringLiteral("version.dll")), QByteArray("some other proxy"));
        QVERIFY(!after.contains(QStringLiteral("extra.txt")));
        // The banner is hidden after a successful update and stays shown otherwise.
        QCOMPARE(modLoaderBannerOf(*window)->isHidden(), loaderInstalled);
        // The box's text is compared only where the digest matched.
        if (!loaderInstalled && digestMatches)
            QCOMPARE(
                this->boxes(),
                QStringList {QStringLiteral(
                    "Error: An error occurred installing the mod loader. See the status bar for "
                    "more information and try again later.")});
    }

    // Two jobs on one target would write one partial file at once.
    void aDoubleClickOnUpdateStartsOneJob()
    {
        start({}, zipOf({TestEntry::file("dinput8.dll", "new loader")}));
        modLoaderBannerOf(*window)->show();

        modLoaderUpdateButtonOf(*window)->click();
        // The second click comes before the event loop runs, and the server must still see a
        // single loader request.
        modLoaderUpdateButtonOf(*window)->click();
        QVERIFY(waitUntilIdle());

        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Done."));
        QCOMPARE(
            apiTestServer().requests().count(QStringLiteral("GET /api/download-mod?id=mod-loader")),
            1);
        QCOMPARE(readTree(game->path()).value(QStringLiteral("dinput8.dll")),
                 QByteArray("new loader"));
        // No box at all: neither an error nor notes.
        QVERIFY(responder->seen().isEmpty());
    }

    void obsoleteFileRemovedOnlyByItsDigest()
    {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("version.dll"));
        QVERIFY(writeTree(directory.path(), {{QStringLiteral("version.dll"), "old proxy"}}));
        // A digest of other content leaves the file in place.
        removeIfDigestIs(path, QString::fromLatin1(sha256("another proxy")));
        QVERIFY(QFile::exists(path));
        // The digest of the file's own content removes it.
        removeIfDigestIs(path, QString::fromLatin1(sha256("old proxy")));
        QVERIFY(!QFile::exists(path));
    }
};

VODAVI_TEST_MAIN(ModInstallationTest)
#include "tst_modinstallation.moc"
