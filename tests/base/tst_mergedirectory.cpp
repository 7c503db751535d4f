/*
 * Checks mergeDirectory, which copies an extracted tree into a game directory, by writing source
 * and target trees with writeTree, merging, and comparing readTree's result. The rows pin down
 * which entries are left out: the control names NOTES and DELETE and names ending in .dll, matched
 * without case at any depth, along with hidden entries, links and pipes. Other rows show that
 * existing files are replaced and existing directories merged. A failure stops the walk with a
 * stated reason and leaves no half-written file behind.
 */
#include "TestMain.h"
#include "TestTree.h"
#include "base/files/MergeDirectory.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

// Entries of second overwrite those of first at the same path, so a row can describe the expected
// game as the starting game plus its changes.
Tree merged(const Tree &first, const Tree &second)
{
    Tree result = first;
    for (auto it = second.cbegin(); it != second.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

} // namespace

class MergeDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void copyRules_data()
    {
        QTest::addColumn<Tree>("source");
        QTest::addColumn<Tree>("target");
        QTest::addColumn<Tree>("expected");

        // Paths ending in '/' are directories and carry empty content; this tree is the target
        // most rows start from.
        const Tree game {{QStringLiteral("Velmora.exe"), "game"},
                         {QStringLiteral("data/"), QByteArray()},
                         {QStringLiteral("data/base.pak"), "base"}};

        // At the top level patcher.dll, DELETE and NOTES are all left out, so the game comes out
        // unchanged.
        QTest::newRow("only the archive's control files")
            << Tree {{QStringLiteral("patcher.dll"), "MZ"},
                     {QStringLiteral("DELETE"), "old.txt\n"},
                     {QStringLiteral("NOTES"), "Have fun"}}
            << game << game;
        const Tree controlNamesDeeper {{QStringLiteral("sub/"), QByteArray()},
                                       {QStringLiteral("sub/NOTES"), "notes"},
                                       {QStringLiteral("sub/DELETE"), "list"},
                                       {QStringLiteral("sub/helper.dll"), "MZ"},
                                       {QStringLiteral("sub/kept.txt"), "kept"}};
        // The same names are left out inside a subdirectory too, while an ordinary file beside
        // them is copied and its directory made.
        QTest::newRow("control names and libraries in a subdirectory")
            << controlNamesDeeper << game
            << merged(game,
                      {{QStringLiteral("sub/"), QByteArray()},
                       {QStringLiteral("sub/kept.txt"), "kept"}});
        // The game reads names without case, as Windows does, under Wine and Proton too.
        const Tree anyCase {
            {QStringLiteral("upper.DLL"), "1"}, {QStringLiteral("mixed.Dll"), "2"},
            {QStringLiteral("lower.dll"), "3"}, {QStringLiteral("notes"), "4"},
            {QStringLiteral("Delete"), "5"},    {QStringLiteral("dll"), "6"},
            {QStringLiteral("sub/Notes"), "7"}, {QStringLiteral("sub/a.dll.txt"), "8"}};
        // Only the suffix .dll, in any case, marks a library: a file named just dll, and one
        // ending in .dll.txt, are both copied.
        QTest::newRow("names compared as Windows compares them")
            << anyCase << game
            << merged(game,
                      {{QStringLiteral("dll"), "6"},
                       {QStringLiteral("sub/"), QByteArray()},
                       {QStringLiteral("sub/a.dll.txt"), "8"}});
        // The old content is longer than the new, so a copy that wrote over it without cutting it
        // short would leave old bytes at the end.
        QTest::newRow("an existing file is replaced, larger or not")
            << Tree {{QStringLiteral("data/"), QByteArray()},
                     {QStringLiteral("data/base.pak"), "new"}}
            << merged(game, {{QStringLiteral("data/base.pak"), "a much longer old content"}})
            << merged(game, {{QStringLiteral("data/base.pak"), "new"}});
        QTest::newRow("an existing directory is merged")
            << Tree {{QStringLiteral("data/"), QByteArray()},
                     {QStringLiteral("data/extra.pak"), "extra"}}
            << game << merged(game, {{QStringLiteral("data/extra.pak"), "extra"}});
        // Directories are made even when empty or when everything in them is skipped, as x/y
        // shows, along with each parent on the way.
        QTest::newRow("empty directories are created, at any depth")
            << Tree {{QStringLiteral("mods/"), QByteArray()},
                     {QStringLiteral("a/b/c/"), QByteArray()},
                     {QStringLiteral("x/y/only.dll"), "MZ"}}
            << game
            << merged(game,
                      {{QStringLiteral("mods/"), QByteArray()},
                       {QStringLiteral("a/"), QByteArray()},
                       {QStringLiteral("a/b/"), QByteArray()},
                       {QStringLiteral("a/b/c/"), QByteArray()},
                       {QStringLiteral("x/"), QByteArray()},
                       {QStringLiteral("x/y/"), QByteArray()}});
        // Names starting with a dot are skipped at any depth, and a hidden directory's contents go
        // with it.
        QTest::newRow("hidden files and directories are left out")
            << Tree {{QStringLiteral(".hidden"), "h"},
                     {QStringLiteral(".config/"), QByteArray()},
                     {QStringLiteral(".config/settings.ini"), "s"},
                     {QStringLiteral("data/"), QByteArray()},
                     {QStringLiteral("data/.cache"), "c"},
                     {QStringLiteral("visible.txt"), "v"}}
            << game << merged(game, {{QStringLiteral("visible.txt"), "v"}});
    }

    void copyRules()
    {
        QFETCH(Tree, source);
        QFETCH(Tree, target);
        QFETCH(Tree, expected);
        QTemporaryDir sourceDirectory;
        QTemporaryDir gameDirectory;
        // writeTree reports any failure to write, which would leave the comparison meaningless.
        QVERIFY(writeTree(sourceDirectory.path(), source));
        QVERIFY(writeTree(gameDirectory.path(), target));
        // Every target holds data/base.pak; its modification time is put a day ahead, so each row
        // also shows that a target file newer than the source is still replaced.
        const QDateTime future = QDateTime::currentDateTimeUtc().addDays(1);
        QFile existing(gameDirectory.filePath(QStringLiteral("data/base.pak")));
        QVERIFY(existing.open(QIODevice::ReadWrite));
        QVERIFY(existing.setFileTime(future, QFileDevice::FileModificationTime));
        existing.close();

        QVERIFY(mergeDirectory(QDir(sourceDirectory.path()), QDir(gameDirectory.path())));
        QCOMPARE(readTree(gameDirectory.path()), expected);
    }

    // A link in the extracted tree could lead anywhere: it is neither read, walked nor copied.
    // Nor is a pipe, which would never end a copy.
    void linksAndSpecialFilesAreLeftOut()
    {
        // The outside tree holds what the links point at, so copying through a link would show up
        // as extra files in the game.
        QTemporaryDir outside;
        QVERIFY(writeTree(outside.path(),
                          {{QStringLiteral("secret.txt"), "secret"},
                           {QStringLiteral("folder/inner.txt"), "inner"}}));
        QTemporaryDir sourceDirectory;
        QVERIFY(writeTree(
            sourceDirectory.path(),
            {{QStringLiteral("real.txt"), "real"}, {QStringLiteral("data/"), QByteArray()}}));
        const QDir source(sourceDirectory.path());
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("secret.txt")),
                            source.filePath(QStringLiteral("file-link.txt"))));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("folder")),
                            source.filePath(QStringLiteral("folder-link"))));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("folder")),
                            source.filePath(QStringLiteral("data/nested-link"))));
        // The dangling link points at a path that was never made.
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("gone")),
                            source.filePath(QStringLiteral("dangling-link"))));
        // mkfifo returns 0 when the named pipe is made, here with permissions 0644.
        QCOMPARE(
            mkfifo(QFile::encodeName(source.filePath(QStringLiteral("pipe"))).constData(), 0644),
            0);
        QTemporaryDir gameDirectory;

        QVERIFY(mergeDirectory(source, QDir(gameDirectory.path())));
        // Only the regular file and the real directory arrive; data/ comes over empty, since its
        // one entry is a link.
        QCOMPARE(
            readTree(gameDirectory.path()),
            (Tree {{QStringLiteral("real.txt"), "real"}, {QStringLiteral("data/"), QByteArray()}}));
    }

    // Files are handled before subdirectories, so where the walk stops is certain.
    void failureStopsTheWalk_data()
    {
        QTest::addColumn<Tree>("target");
        QTest::addColumn<Tree>("expected");
        QTest::addColumn<QString>("reason");

        // A directory named blocked.txt in the target makes the file copy fail. first.txt, a
        // top-level file, is already there by then, and nested/deeper is never reached, so
        // after.txt is absent.
        QTest::newRow("a directory where a file must go")
            << Tree {{QStringLiteral("nested/blocked.txt/"), QByteArray()},
                     {QStringLiteral("nested/blocked.txt/inside.txt"), "inside"}}
            << Tree {{QStringLiteral("first.txt"), "first"},
                     {QStringLiteral("nested/"), QByteArray()},
                     {QStringLiteral("nested/blocked.txt/"), QByteArray()},
                     {QStringLiteral("nested/blocked.txt/inside.txt"), "inside"}}
            << QStringLiteral("Could not replace nested/blocked.txt: Is a directory.");
        // Here blocked.txt, a file, is copied into nested before its subdirectory deeper is tried.
        // The file already named deeper then stops the walk, so after.txt never arrives.
        QTest::newRow("a file where a directory must go")
            << Tree {{QStringLiteral("nested/"), QByteArray()},
                     {QStringLiteral("nested/deeper"), "a file"}}
            << Tree {{QStringLiteral("first.txt"), "first"},
                     {QStringLiteral("nested/"), QByteArray()},
                     {QStringLiteral("nested/blocked.txt"), "blocked"},
                     {QStringLiteral("nested/deeper"), "a file"}}
            << QStringLiteral("Could not make the folder nested/deeper: a file of that name is "
                              "there.");
    }

    void failureStopsTheWalk()
    {
        QFETCH(Tree, target);
        QFETCH(Tree, expected);
        QFETCH(QString, reason);
        QTemporaryDir sourceDirectory;
        QVERIFY(writeTree(sourceDirectory.path(),
                          {{QStringLiteral("first.txt"), "first"},
                           {QStringLiteral("nested/blocked.txt"), "blocked"},
                           {QStringLiteral("nested/deeper/after.txt"), "after"}}));
        QTemporaryDir gameDirectory;
        QVERIFY(writeTree(gameDirectory.path(), target));

        QString why;
        // The reason names the path relative to the source root and ends with the system's error
        // text and a full stop.
        QVERIFY(!mergeDirectory(QDir(sourceDirectory.path()), QDir(gameDirectory.path()), &why));
        QCOMPARE(why, reason);
        QCOMPARE(readTree(gameDirectory.path()), expected);
    }

    // A write the system refuses past a size limit stops the copy halfway through the file: its
    // name must not appear, nor a stray temporary.
    void fileCutShortIsNotInstalled()
    {
        QTemporaryDir sourceDirectory;
        QVERIFY(writeTree(sourceDirectory.path(),
                          {{QStringLiteral("small.txt"), "small"},
                           {QStringLiteral("large.pak"), QByteArray(1 << 20, 'x')}}));
        QTemporaryDir gameDirectory;
        QVERIFY(writeTree(gameDirectory.path(), {{QStringLiteral("large.pak"), "old"}}));

        // RLIMIT_FSIZE caps the soft limit at 64 KiB, below the 1 MiB file. SIGXFSZ is ignored
        // first, so the oversized write fails with an error instead of the signal ending the test
        // process.
        rlimit previous {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        limited.rlim_cur = 64 * 1024;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QString reason;
        const bool merged =
            mergeDirectory(QDir(sourceDirectory.path()), QDir(gameDirectory.path()), &reason);
        // The limit and the handler are put back before any result is checked, so a failing check
        // does not leave them in force for later tests.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!merged);
        // "File too large" is the system's text for the failed write.
        QCOMPARE(reason, QStringLiteral("Could not write large.pak: File too large."));
        Tree game = readTree(gameDirectory.path());
        game.remove(QStringLiteral("small.txt")); // there or not, by the order of the listing
        // An empty tree means large.pak is gone entirely: neither the old content nor any
        // temporary name is left.
        QCOMPARE(game, Tree());
    }
};

VODAVI_CORE_TEST_MAIN(MergeDirectoryTest)
#include "tst_mergedirectory.moc"
