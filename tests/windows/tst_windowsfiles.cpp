/*
 * Runs a recorded install of a mod over a small game tree and takes it back. The tree includes a
 * folder with non-ASCII letters, and the mod replaces files, adds a folder and lists
 * data/extra.pak for removal. The uninstall must give back the exact starting tree. In the second
 * case a game file is held open without delete sharing. That makes the install fail, and the
 * uninstall must still restore the original tree.
 */
#include "RecordedInstall.h"
#include "TestMain.h"
#include "TestTree.h"
#include "base/installation/Uninstall.h"

#include <QTemporaryDir>

#include <windows.h>

namespace {

const Tree game {{QStringLiteral("Velmora.exe"), "game"},
                 {QStringLiteral("data/"), QByteArray()},
                 {QStringLiteral("data/base.pak"), "base"},
                 {QStringLiteral("data/extra.pak"), "extra"},
                 {QStringLiteral("data/\u00c5g\u00e5rd/"), QByteArray()},
                 {QStringLiteral("data/\u00c5g\u00e5rd/map.dat"), "map"}};

// The third field lists data/extra.pak, ending in CRLF, as a file the install takes out;
// data/base.pak is replaced by 3145729 't' bytes.
const ModFiles mod {QStringLiteral("textures"),
                    {{QStringLiteral("data/"), QByteArray()},
                     {QStringLiteral("data/base.pak"), QByteArray(3 * 1024 * 1024 + 1, 't')},
                     {QStringLiteral("data/\u00c5g\u00e5rd/"), QByteArray()},
                     {QStringLiteral("data/\u00c5g\u00e5rd/map.dat"), "textured map"},
                     {QStringLiteral("data/textures/"), QByteArray()},
                     {QStringLiteral("data/textures/stone.dds"), "stone"}},
                    "data/extra.pak\r\n"};

// Expected tree after install: the mod's entries overwrite same-named game entries or are added,
// and data/extra.pak is dropped.
Tree installed(Tree tree)
{
    for (auto it = mod.files.cbegin(); it != mod.files.cend(); ++it)
        tree.insert(it.key(), it.value());
    tree.remove(QStringLiteral("data/extra.pak"));
    return tree;
}

// What the player's tree holds, leaving out our own hidden folder.
Tree gameFiles(const QString &root)
{
    Tree tree = readTree(root);
    for (auto it = tree.begin(); it != tree.end();)
        it = it.key().startsWith(QLatin1Char('.')) ? tree.erase(it) : std::next(it);
    return tree;
}

// The game holding a file open, as a running game holds its data: others may read and write it,
// but not delete or replace it.
class HeldOpen
{
public:
    explicit HeldOpen(const QString &path)
        : handle(
            CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                        GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen()
    {
        // A failed CreateFileW yields INVALID_HANDLE_VALUE, which is not passed to CloseHandle.
        if (isOpen())
            CloseHandle(handle);
    }
    // Copying is deleted so only one object ever closes the handle.
    HeldOpen(const HeldOpen &) = delete;
    HeldOpen &operator=(const HeldOpen &) = delete;
    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }

private:
    const HANDLE handle;
};

} // namespace

// The installation's file steps on Windows: the merge through the system's copy, originals kept
// and put back, the record written ahead, on a real Windows file system API.
class WindowsFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void installsAndTakesBack()
    {
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());

        const QString failure = installRecorded(gameDirectory, mod);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(gameFiles(directory.path()), installed(game));

        QString reason;
        QStringList leftAsTheyAre;
        QVERIFY2(uninstallRecordedMod(gameDirectory, mod.id, &reason, &leftAsTheyAre),
                 qPrintable(reason));
        QCOMPARE(leftAsTheyAre, QStringList());
        // Unlike the check after the install, this reads every entry, so no dot-prefixed entry may
        // remain after the uninstall.
        QCOMPARE(readTree(directory.path()), game);
    }

    void aFileTheGameHoldsOpenStopsTheMergeAndLosesNothing()
    {
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        {
            // The handle lives only inside this block, so it is closed before the uninstall
            // restores the file.
            const HeldOpen running(gameDirectory.filePath(QStringLiteral("data/base.pak")));
            QVERIFY(running.isOpen());
            // A non-empty string from installRecorded is the failure the open file must cause.
            QVERIFY(!installRecorded(gameDirectory, mod).isEmpty());
        }
        QString reason;
        QVERIFY2(uninstallRecordedMod(gameDirectory, mod.id, &reason), qPrintable(reason));
        QCOMPARE(readTree(directory.path()), game);
    }
};

VODAVI_TEST_MAIN(WindowsFilesTest)
#include "tst_windowsfiles.moc"
