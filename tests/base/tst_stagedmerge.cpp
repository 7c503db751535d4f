#include "TestMain.h"
#include "TestTree.h"
#include "base/files/MergeDirectory.h"
#include "base/files/OwnFolder.h"
#include "base/installation/StagingFolder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Which staging folders stand in a game directory, lock files left out.
QStringList stagedFolders(const QDir &gameDirectory)
{
    return QDir(gameDirectory.filePath(ownFolderName() + QStringLiteral("/staging")))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class StagedMergeTest : public QObject
{
    Q_OBJECT

private slots:
    // Staged files reach the game by rename: the same file, written once, the original replaced.
    // A file the archive linked to another name is copied, so no two game files share data.
    void stagedFilesAreMovedIntoPlace()
    {
        QTemporaryDir game;
        const QDir gameDirectory(game.path());
        QVERIFY(writeTree(game.path(), {{QStringLiteral("data/base.pak"), "original"}}));
        const StagingFolder staging(gameDirectory);
        QVERIFY(staging.isInGameDirectory());
        const QDir staged(staging.path());
        QVERIFY(writeTree(staging.path(),
                          {{QStringLiteral("data/base.pak"), "textured"},
                           {QStringLiteral("data/new.pak"), "new"},
                           {QStringLiteral("first.txt"), "linked"}}));
        QVERIFY(QFile::link(staged.filePath(QStringLiteral("first.txt")),
                            staged.filePath(QStringLiteral("shortcut.lnk")))); // a link: left out
        QVERIFY(::link(QFile::encodeName(staged.filePath(QStringLiteral("first.txt"))).constData(),
                       QFile::encodeName(staged.filePath(QStringLiteral("second.txt"))).constData())
                == 0);
        const ino_t stagedInode = statusOf(staged.filePath(QStringLiteral("data/new.pak"))).st_ino;

        QVERIFY(carryOutMerge(planMerge(staged, gameDirectory), FileTransfer::MoveWherePossible,
                              nullptr));

        QCOMPARE(readTree(game.path()).value(QStringLiteral("data/base.pak")), "textured");
        QCOMPARE(statusOf(gameDirectory.filePath(QStringLiteral("data/new.pak"))).st_ino,
                 stagedInode);
        QVERIFY(!QFile::exists(staged.filePath(QStringLiteral("data/new.pak"))));
        for (const char *name : {"first.txt", "second.txt"}) {
            const QString path = gameDirectory.filePath(QLatin1String(name));
            QCOMPARE(readTree(game.path()).value(QLatin1String(name)), "linked");
            QCOMPARE(statusOf(path).st_nlink, nlink_t(1));
        }
        QVERIFY(!QFileInfo::exists(gameDirectory.filePath(QStringLiteral("shortcut.lnk"))));
    }

    // The staging folder lies in our folder of the game directory and goes with everything in it;
    // our folder goes too when nothing else is there. One in use stays while another is made.
    void stagingFolderComesAndGoes()
    {
        QTemporaryDir game;
        const QDir gameDirectory(game.path());
        QVERIFY(writeTree(game.path(), {{QStringLiteral("Velmora.exe"), "game"}}));
        const Tree before = readTree(game.path());
        {
            const StagingFolder first(gameDirectory);
            QVERIFY(first.isValid());
            QVERIFY(first.path().startsWith(gameDirectory.filePath(ownFolderName()) + '/'));
            QVERIFY(writeTree(first.path(), {{QStringLiteral("sub/a.txt"), "a"}}));
            const StagingFolder second(gameDirectory);
            QVERIFY(second.isInGameDirectory());
            QCOMPARE(stagedFolders(gameDirectory).size(), 2);
            QCOMPARE(readTree(first.path()).value(QStringLiteral("sub/a.txt")), "a");
        }
        QCOMPARE(readTree(game.path()), before);
    }

    // What a process that ended without cleaning up left (its lock names a process no longer
    // running) goes when the next staging folder is made.
    void leftoversOfAnEndedProcessGo()
    {
        QTemporaryDir game;
        const QDir gameDirectory(game.path());
        const QString root = gameDirectory.filePath(ownFolderName() + QStringLiteral("/staging"));
        QVERIFY(writeTree(root, {{QStringLiteral("leftover/big.pak"), "data"}}));
        // A lock file written by a process that has ended: a shell that exits at once.
        QProcess shell;
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
        QVERIFY(shell.waitForFinished());
        const QByteArray deadPid = shell.readAllStandardOutput().trimmed();
        QFile lock(QDir(root).filePath(QStringLiteral("leftover.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(deadPid + "\nsh\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();

        const StagingFolder next(gameDirectory);
        QVERIFY(next.isInGameDirectory());
        QCOMPARE(stagedFolders(gameDirectory).size(), 1);
        QVERIFY(!QFile::exists(lock.fileName()));
    }

    // Our folder made a link by someone else: nothing is staged through it.
    void linkedOwnFolderIsNotStagedThrough()
    {
        QTemporaryDir game;
        QTemporaryDir elsewhere;
        const QDir gameDirectory(game.path());
        QVERIFY(QFile::link(elsewhere.path(), gameDirectory.filePath(ownFolderName())));
        const StagingFolder staging(gameDirectory);
        QVERIFY(staging.isValid());
        QVERIFY(!staging.isInGameDirectory());
        QVERIFY(!staging.path().startsWith(game.path()));
        QVERIFY(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }
};

VODAVI_CORE_TEST_MAIN(StagedMergeTest)
#include "tst_stagedmerge.moc"
