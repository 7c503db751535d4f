/*
 * Tests the dialog that asks for the game's installation directory, and the function that chooses
 * its prefilled text. Each test starts with the remembered directory cleared from QSettings, and
 * the helpers read and write that same key directly. Prefill is checked in three cases: a
 * remembered path, a registry reader passed in as a lambda, and Steam libraries laid out under a
 * temporary HOME. Validation, browsing and finishing are driven through the dialog's own widgets.
 * ModalResponder answers the message boxes and file choosers these actions open, and records what
 * it saw.
 */
#include "ModalResponder.h"
#include "TestMain.h"
#include "TestSteam.h"
#include "TestTree.h"
#include "TestWindow.h"
#include "gamedir/GameDirectorySettings.h"
#include "gamedir/InstallationPathPrompt.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>

namespace {

// Reads the key the prompt remembers; an absent key yields an empty string.
QString storedPath()
{
    return QSettings().value(QStringLiteral("kavra/install_dir")).toString();
}

// A null path removes the key rather than storing an empty value, so the prompt sees nothing
// remembered at all.
void setStoredPath(const QString &path)
{
    QSettings settings;
    if (path.isNull())
        settings.remove(QStringLiteral("kavra/install_dir"));
    else
        settings.setValue(QStringLiteral("kavra/install_dir"), path);
}

// Clicking Ok goes through the prompt's own accept path, validation included, just as a player's
// click would.
void clickOk(InstallationPathPrompt &prompt)
{
    prompt.ui.dialogButtonBox->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class InstallationPathPromptTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears the remembered path before every test function and every data row, so no row inherits
    // another's setting.
    void init() { setStoredPath(QString()); }

    void prefillOrder_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("registryRead");
        // A remembered path wins even when it no longer exists, as the second row shows, and in
        // both of those rows the registry reader is never called.
        QTest::newRow("remembered wins") << "/games/kavra"
                                         << "C:/Kavra"
                                         << "/games/kavra" << false;
        QTest::newRow("remembered but gone") << "/no/such/dir"
                                             << "C:/Kavra"
                                             << "/no/such/dir" << false;
        // The registry is consulted only when nothing is remembered, and it is read even when it
        // yields nothing.
        QTest::newRow("registry when nothing remembered") << QString() << "C:/Kavra"
                                                          << "C:/Kavra" << true;
        QTest::newRow("neither") << QString() << QString() << QString() << true;
    }

    void prefillOrder()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, registry);
        QFETCH(QString, expected);
        QFETCH(bool, registryRead);
        setStoredPath(remembered);
        bool read = false;
        // The lambda sets read as a side effect, so the test sees whether the prompt consulted the
        // registry at all, not just what it got back.
        const QString prefilled = prefilledGameDirectory([&] {
            read = true;
            return registry;
        });
        QCOMPARE(prefilled, expected);
        QCOMPARE(read, registryRead);
    }

    // On Linux, with nothing remembered, the prompt offers the game that Steam installed.
    void steamPrefill_data()
    {
        QTest::addColumn<QString>("steamRoot");
        QTest::addColumn<QString>("secondLibrary");
        QTest::addColumn<bool>("brokenLibraryList");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("prefilledWithGame");
        const QString native = QStringLiteral(".local/share/Steam");
        // Each Steam root is relative to the temporary HOME; only the second-library rows place
        // the game outside the root's own library.
        QTest::newRow("native") << native << QString() << false << QString() << true;
        QTest::newRow("native, older path")
            << ".steam/steam" << QString() << false << QString() << true;
        QTest::newRow("Flatpak") << ".var/app/com.valvesoftware.Steam/.local/share/Steam"
                                 << QString() << false << QString() << true;
        QTest::newRow("Snap") << "snap/steam/common/.local/share/Steam" << QString() << false
                              << QString() << true;
        QTest::newRow("game in the second library")
            << native << "Games/SteamLibrary" << false << QString() << true;
        QTest::newRow("library path with spaces and non-ASCII")
            << native << QStringLiteral("Jeux vid\u00e9o/Biblioth\u00e8que Steam") << false
            << QString() << true;
        // The game sits only in the second library, and the damaged list is the only place that
        // names that library, so nothing can be prefilled.
        QTest::newRow("broken library list")
            << native << "Games/SteamLibrary" << true << QString() << false;
        QTest::newRow("no Steam") << QString() << QString() << false << QString() << false;
        // Steam holds the game here too, yet the remembered path is still what appears.
        QTest::newRow("remembered wins") << native << QString() << false << "/games/kavra" << false;
    }

    void steamPrefill()
    {
        QFETCH(QString, steamRoot);
        QFETCH(QString, secondLibrary);
        QFETCH(bool, brokenLibraryList);
        QFETCH(QString, remembered);
        QFETCH(bool, prefilledWithGame);
        QTemporaryDir home;
        // The prompt looks for Steam under HOME, so HOME points at an empty temporary directory
        // and is put back afterwards.
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // Maps an empty string to null, so setStoredPath removes the key instead of storing an
        // empty value.
        setStoredPath(remembered.isEmpty() ? QString() : remembered);
        QString game;
        if (!steamRoot.isEmpty()) {
            const QString library = home.filePath(secondLibrary);
            // With a second library, the root's library list names it and the game is added there
            // instead of in the root.
            const QString root =
                writeSteamRoot(home.path(), steamRoot,
                               secondLibrary.isEmpty() ? QStringList() : QStringList {library});
            game = addSteamGame(secondLibrary.isEmpty() ? root : library, QStringLiteral("Kavra"),
                                QStringLiteral("4711"));
            // Overwrites the library list with a truncated file that has unclosed braces.
            if (brokenLibraryList)
                QVERIFY(writeTree(root,
                                  {{QStringLiteral("steamapps/libraryfolders.vdf"),
                                    "\"libraryfolders\" { \"0\" {"}}));
        }

        InstallationPathPrompt prompt;
        // HOME is restored before comparing: the prefill happened during construction, so the
        // prompt no longer needs it.
        qputenv("HOME", previousHome);
        // When the game is not offered, the field falls back to the remembered path, which is
        // empty in the no-Steam and broken-list rows.
        QCOMPARE(prompt.ui.pathTextField->text(), prefilledWithGame ? game : remembered);
    }

    void promptShowsRememberedPath()
    {
        setStoredPath(QStringLiteral("/remembered/path"));
        InstallationPathPrompt prompt;
        QCOMPARE(prompt.ui.pathTextField->text(), QStringLiteral("/remembered/path"));
        QCOMPARE(prompt.installationPath, QStringLiteral("/remembered/path"));
        QCOMPARE(prompt.windowTitle(), QStringLiteral("Kavra Installation Directory"));
        QCOMPARE(prompt.ui.dialogButtonBox->standardButtons(), QDialogButtonBox::Ok);
    }

    void validation_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("boxText");
        const QString missing =
            QStringLiteral("You must specify an installation path which exists.");
        QTest::newRow("empty") << "empty" << missing;
        QTest::newRow("missing") << "missing" << missing;
        // A path that names a file rather than a directory gets the same message as one that does
        // not exist.
        QTest::newRow("a file") << "file" << missing;
        QTest::newRow("no Velmora.exe")
            << "incomplete" << QStringLiteral("This appears to not be a complete Kavra directory.");
        QTest::newRow("game directory") << "game" << QString();
    }

    void validation()
    {
        QFETCH(QString, kind);
        QFETCH(QString, boxText);
        TestGameDirectory game;
        QTemporaryDir incomplete;
        // Paths are built here rather than in the data function because the temporary directories
        // exist only while this test function runs.
        const QMap<QString, QString> paths {
            {QStringLiteral("empty"), QString()},
            {QStringLiteral("missing"), game.filePath(QStringLiteral("nope"))},
            {QStringLiteral("file"), game.filePath(QStringLiteral("Velmora.exe"))},
            {QStringLiteral("incomplete"), incomplete.path()},
            {QStringLiteral("game"), game.path()}};

        ModalResponder responder;
        InstallationPathPrompt prompt;
        QSignalSpy finished(&prompt, &QDialog::finished);
        prompt.ui.pathTextField->setText(paths.value(kind));
        // The responder is primed for exactly one box, and only in rows that expect an error.
        if (!boxText.isEmpty())
            responder.expect(ModalResponder::pressOk());
        clickOk(prompt);

        if (boxText.isEmpty()) {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(prompt.result(), int(QDialog::Accepted));
            QVERIFY(responder.seen().isEmpty());
        } else {
            // After an error box the dialog stays open, so finished is never emitted and the typed
            // text is kept for correcting.
            QCOMPARE(finished.count(), 0);
            QCOMPARE(responder.seen().size(), 1);
            const SeenModal box = responder.seen().first();
            QCOMPARE(box.icon, int(QMessageBox::Critical));
            QCOMPARE(box.title, QStringLiteral("Invalid input"));
            QCOMPARE(box.text, boxText);
            QCOMPARE(prompt.ui.pathTextField->text(), paths.value(kind));
        }
        QVERIFY(responder.unexpected().isEmpty());
    }

    // Typed relative to where the program was started, the directory is taken, remembered and
    // prefilled as absolute and clean: the next start may be elsewhere.
    void relativePathBecomesAbsolute()
    {
        TestGameDirectory game;
        const QFileInfo gameInfo(game.path());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(gameInfo.path()));
        // For a game directory /tmp/abc with the current directory /tmp, this yields
        // "./abc/../abc/", which must become /tmp/abc.
        const QString relative = QStringLiteral("./%1/../%1/").arg(gameInfo.fileName());
        {
            InstallationPathPrompt prompt;
            prompt.ui.pathTextField->setText(relative);
            clickOk(prompt);
            QCOMPARE(prompt.result(), int(QDialog::Accepted));
            QCOMPARE(prompt.installationPath, gameInfo.absoluteFilePath());
        }
        QCOMPARE(storedPath(), gameInfo.absoluteFilePath());
        // A relative path stored by other means is also resolved against the current directory, so
        // the current directory must still be the game's parent here.
        setStoredPath(relative);
        QCOMPARE(prefilledGameDirectory([] { return QString(); }), gameInfo.absoluteFilePath());
        QVERIFY(QDir::setCurrent(previous));
    }

    void rememberOnEveryFinish_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("after");
        // "GAME" stands for the test's game directory, which does not exist yet when the data rows
        // are built.
        QTest::newRow("accepted") << QString() << "GAME" << true << "GAME";
        QTest::newRow("rejected after typing") << "/old"
                                               << "/typed/by/player" << false << "/typed/by/player";
        // An empty field on rejection leaves the old value. Text typed before a rejection is
        // remembered even though it was never validated.
        QTest::newRow("rejected with cleared field") << "/old"
                                                     << "" << false << "/old";
    }

    void rememberOnEveryFinish()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(QString, after);
        TestGameDirectory game;
        const auto resolve = [&game](const QString &text) {
            return text == QLatin1String("GAME") ? game.path() : text;
        };
        setStoredPath(before.isEmpty() ? QString() : before);

        InstallationPathPrompt prompt;
        prompt.ui.pathTextField->setText(resolve(typed));
        if (accept)
            clickOk(prompt);
        else
            QTest::keyClick(&prompt, Qt::Key_Escape);
        // The comparison of storedPath happens while the prompt still exists, so remembering
        // happens on finish, not on destruction.
        QCOMPARE(prompt.result(), int(accept ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(storedPath(), resolve(after));
    }

    void browse_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("chooser cancelled") << false;
        QTest::newRow("directory chosen") << true;
    }

    void browse()
    {
        QFETCH(bool, choose);
        TestGameDirectory game;
        QTemporaryDir chosen;
        // The field starts out holding the game directory, so a cancelled chooser must leave
        // exactly that in place.
        setStoredPath(game.path());

        ModalResponder responder;
        InstallationPathPrompt prompt;
        // The chooser is modal. The responder acts on it once it opens and either rejects it or
        // accepts it with the temporary directory selected.
        responder.expect([&](QWidget *widget) {
            auto *chooser = qobject_cast<QFileDialog *>(widget);
            QVERIFY(chooser);
            if (!choose) {
                chooser->reject();
                return;
            }
            chooser->setDirectory(chosen.path());
            QMetaObject::invokeMethod(chooser, "accept");
        });
        prompt.ui.browseButton->click();

        // Exactly one modal was seen: the chooser. Choosing updates both the field and
        // installationPath.
        QCOMPARE(responder.seen().size(), 1);
        const QString expected = choose ? chosen.path() : game.path();
        QCOMPARE(prompt.ui.pathTextField->text(), expected);
        QCOMPARE(prompt.installationPath, expected);
        QVERIFY(responder.unexpected().isEmpty());
    }
};

VODAVI_TEST_MAIN(InstallationPathPromptTest)
#include "tst_installationpathprompt.moc"
