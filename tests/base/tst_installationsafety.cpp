#include "RecordedInstall.h"
#include "TestArchive.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TreeWithLinks.h"
#include "base/archive/ArchiveExtraction.h"
#include "base/crypto/FileDigest.h"
#include "base/files/ChangeObserver.h"
#include "base/files/FileSystemSync.h"
#include "base/files/OwnFolder.h"
#include "base/installation/InstallationRecord.h"
#include "base/installation/RecordRepair.h"
#include "base/installation/RecordedInstallation.h"
#include "base/installation/StagingFolder.h"
#include "base/installation/Uninstall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <functional>

namespace {

const Tree game {{QStringLiteral("Velmora.exe"), "game"},
                 {QStringLiteral("readme.txt"), "the player's notes"},
                 {QStringLiteral("data/"), QByteArray()},
                 {QStringLiteral("data/base.pak"), "base"},
                 {QStringLiteral("data/extra.pak"), "extra"},
                 {QStringLiteral("data/voices.pak"), "voices"},
                 {QStringLiteral("data/old/"), QByteArray()},
                 {QStringLiteral("data/old/one.pak"), "one"},
                 {QStringLiteral("data/old/two.pak"), "two"}};

// Replaces, creates (in new folders too) and delete-lists files, one of them its own.
const ModFiles mod {QStringLiteral("textures"),
                    {{QStringLiteral("readme.txt"), "the mod's notes"},
                     {QStringLiteral("data/base.pak"), "textured base"},
                     {QStringLiteral("data/new.pak"), "new"},
                     {QStringLiteral("data/old/one.pak"), "textured one"},
                     {QStringLiteral("data/textures/hd/stone.dds"), "stone"},
                     {QStringLiteral("data/textures/hd/wood.dds"), "wood"}},
                    "data/extra.pak\ndata/old/two.pak\ndata/new.pak\n"};

// The next version keeps some of the files, writes others anew and deletes another game file.
const ModFiles modUpdate {mod.id,
                          {{QStringLiteral("data/base.pak"), "textured base, version 2"},
                           {QStringLiteral("data/textures/hd/stone.dds"), "stone 2"},
                           {QStringLiteral("data/voices.pak"), "voices 2"},
                           {QStringLiteral("data/later/three.pak"), "three"}},
                          "data/old/one.pak\n"};

RecordHead versionOne()
{
    RecordHead head;
    head.version = QStringLiteral("1.0");
    return head;
}

struct ChildRun
{
    bool killed = false;
    int exitCode = -1;
    long changes = 0;
    QString error;
};

ChildRun runChild(const QString &mode, const QString &gameDirectory, const QString &extracted,
                  long killAfter)
{
    QProcess child;
    child.start(QStringLiteral(VODAVI_CRASH_CHILD),
                {mode, gameDirectory, extracted, mod.id, QString::number(killAfter)});
    child.waitForFinished(60000);
    ChildRun run;
    run.killed = child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    run.changes = child.readAllStandardOutput().trimmed().toLong();
    run.error = QString::fromUtf8(child.readAllStandardError());
    return run;
}

// A copy that keeps the hard links between kept originals and game files.
bool copyWithLinks(const QString &from, const QString &to)
{
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from + "/.", to}) == 0;
}

// Uninstall where a crash may have left no record at all: then nothing was changed.
QString uninstallAfterCrash(const QDir &gameDirectory)
{
    const bool recorded = hasSomethingToUninstall(gameDirectory, mod.id);
    QString reason;
    if (uninstallRecordedMod(gameDirectory, mod.id, &reason) || !recorded)
        return QString();
    return reason;
}

QString digestOf(const QByteArray &content)
{
    QTemporaryDir directory;
    QFile file(directory.filePath(QStringLiteral("f")));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    return sha256OfFile(file.fileName());
}

QString recordFilePath(const QDir &gameDirectory)
{
    return recordFolder(gameDirectory, mod.id).filePath(QStringLiteral("record.json"));
}

QJsonObject recordObject(const QDir &gameDirectory)
{
    QFile file(recordFilePath(gameDirectory));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool writeRecordBytes(const QDir &gameDirectory, const QByteArray &bytes)
{
    QFile file(recordFilePath(gameDirectory));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

bool writeRecordObject(const QDir &gameDirectory, const QJsonObject &object)
{
    return writeRecordBytes(gameDirectory, QJsonDocument(object).toJson());
}

// The first recorded file made to say something else.
QJsonObject withFirstFile(QJsonObject record, const QString &key, const QJsonValue &value)
{
    QJsonArray files = record.value(QLatin1String("files")).toArray();
    QJsonObject first = files.first().toObject();
    first.insert(key, value);
    files.replace(0, first);
    record.insert(QStringLiteral("files"), files);
    return record;
}

// Moves a folder of ours outside and leaves a link to it in its place.
bool replaceByLink(const QString &folder, const QString &outside)
{
    return QDir().rename(folder, outside) && QFile::link(outside, folder);
}

using Damage = std::function<bool(const QDir &gameDirectory, const QDir &outside)>;

bool mountTmpfs(const QString &path, const QByteArray &size)
{
    return ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0,
                   QByteArray("size=" + size).constData())
        == 0;
}

void unmount(const QString &path)
{
    ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
}

// Fills the file system of a folder to its last byte.
bool fill(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    return true;
}

// The instant a full-disk case fills the disk: the first change of the installation's own after
// which every one of these paths exists.
QStringList fillWhenAllExist;
QString fillFolder;
void fillOnce()
{
    if (fillWhenAllExist.isEmpty())
        return;
    for (const QString &path : qAsConst(fillWhenAllExist)) {
        if (!QFileInfo::exists(path))
            return;
    }
    fillWhenAllExist.clear();
    fill(fillFolder);
}

// A fresh game directory, its "data" folder on a file system of its own when asked (a tmpfs
// mount, as a player's second disk): originals there are kept and put back by copy.
class GameFolder
{
public:
    explicit GameFolder(bool dataElsewhere)
        : data(QDir(directory.path()).filePath(QStringLiteral("data"))),
          mounted(dataElsewhere && QDir().mkpath(data) && mountTmpfs(data, "4m"))
    {
    }
    ~GameFolder()
    {
        if (mounted)
            unmount(data);
    }
    GameFolder(const GameFolder &) = delete;
    GameFolder &operator=(const GameFolder &) = delete;

    QString path() const { return directory.path(); }
    bool isOnItsFileSystems(bool dataElsewhere) const { return mounted == dataElsewhere; }

private:
    QTemporaryDir directory;
    const QString data;
    const bool mounted;
};

// Version 1.0 of the mod, for the child to update or uninstall.
bool installedBeforeTheChild(const QString &mode, const QDir &gameDirectory)
{
    if (mode == QLatin1String("install"))
        return true;
    return installRecorded(gameDirectory, mod, versionOne()).isEmpty();
}

// How many changes an uninterrupted run of the child makes on a fresh game directory (for an
// update or an uninstall, one version 1.0 was installed into); -1 when the run fails.
long changesOfAWholeRun(const QString &mode, const QString &extracted, bool dataElsewhere)
{
    const GameFolder directory(dataElsewhere);
    if (!directory.isOnItsFileSystems(dataElsewhere) || !writeTree(directory.path(), game)
        || !installedBeforeTheChild(mode, QDir(directory.path())))
        return -1;
    const ChildRun run = runChild(mode, directory.path(), extracted, 0);
    if (run.exitCode != 0)
        qWarning("%s", qPrintable(run.error));
    return run.exitCode == 0 ? run.changes : -1;
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class InstallationSafetyTest : public QObject
{
    Q_OBJECT

    static void dataFolderPlaces()
    {
        QTest::addColumn<bool>("dataElsewhere");
        QTest::newRow("one file system") << false;
        QTest::newRow("the data folder on another file system") << true;
    }

private slots:
    // The full disk and the other file system are mounts of the test's own, seen by no one else.
    void initTestCase()
    {
        if (::getuid() == 0) {
            QVERIFY2(::unshare(CLONE_NEWNS) == 0, "no mount namespace of our own");
        } else {
            QFAIL("the mounts of this test need root (CI runs as root)");
        }
        QVERIFY(::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0);
    }

    void crashDuringInstallation_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("dataElsewhere");
        for (const QString &mode : {QStringLiteral("install"), QStringLiteral("update")}) {
            QTest::addRow("%s, one file system", qPrintable(mode)) << mode << false;
            QTest::addRow("%s, the data folder on another file system", qPrintable(mode))
                << mode << true;
        }
    }

    // Killed after each of its changes, the installation, or the update that takes the version
    // before out first, leaves a game directory that Uninstall gives back exactly, at once or after
    // installing again.
    void crashDuringInstallation()
    {
        QFETCH(QString, mode);
        QFETCH(bool, dataElsewhere);
        const bool update = mode == QLatin1String("update");
        QTemporaryDir extracted;
        QVERIFY(writeExtractedMod(extracted.path(), update ? modUpdate : mod));
        const long changes = changesOfAWholeRun(mode, extracted.path(), dataElsewhere);
        QVERIFY(changes > 15);
        RecordHead head;
        head.version = update ? QStringLiteral("2.0") : QString();

        for (long k = 1; k <= changes; ++k) {
            const QString at = QStringLiteral("killed after change %1").arg(k);
            const GameFolder crashed(dataElsewhere);
            const GameFolder copy(dataElsewhere);
            QVERIFY(crashed.isOnItsFileSystems(dataElsewhere));
            QVERIFY(copy.isOnItsFileSystems(dataElsewhere));
            QVERIFY(writeTree(crashed.path(), game));
            const TreeWithLinks before = readTreeWithLinks(crashed.path());
            QVERIFY(installedBeforeTheChild(mode, QDir(crashed.path())));
            QVERIFY2(runChild(mode, crashed.path(), extracted.path(), k).killed, qPrintable(at));
            QVERIFY(copyWithLinks(crashed.path(), copy.path()));

            QCOMPARE(uninstallAfterCrash(QDir(crashed.path())), QString());
            QVERIFY2(readTreeWithLinks(crashed.path()) == before, qPrintable(at));

            QCOMPARE(installRecorded(QDir(copy.path()), mod.id, QDir(extracted.path()), head),
                     QString());
            QString reason;
            QStringList leftAsTheyAre;
            const bool succeeded =
                uninstallRecordedMod(QDir(copy.path()), mod.id, &reason, &leftAsTheyAre);
            QVERIFY2(succeeded && leftAsTheyAre.isEmpty(),
                     qPrintable(at + QStringLiteral(": ") + reason));
            QVERIFY2(readTreeWithLinks(copy.path()) == before, qPrintable(at));
        }
    }

    void crashDuringUninstall_data() { dataFolderPlaces(); }

    // Killed after each of its changes and run again, Uninstall finishes with nothing left over
    // and nothing listed as changed.
    void crashDuringUninstall()
    {
        QFETCH(bool, dataElsewhere);
        QTemporaryDir extracted;
        QVERIFY(writeExtractedMod(extracted.path(), mod));
        const long changes =
            changesOfAWholeRun(QStringLiteral("uninstall"), extracted.path(), dataElsewhere);
        QVERIFY(changes > 5);

        for (long k = 1; k <= changes; ++k) {
            const QString at = QStringLiteral("killed after change %1").arg(k);
            const GameFolder directory(dataElsewhere);
            QVERIFY(directory.isOnItsFileSystems(dataElsewhere));
            QVERIFY(writeTree(directory.path(), game));
            const TreeWithLinks before = readTreeWithLinks(directory.path());
            QVERIFY(installedBeforeTheChild(QStringLiteral("uninstall"), QDir(directory.path())));
            QVERIFY2(
                runChild(QStringLiteral("uninstall"), directory.path(), extracted.path(), k).killed,
                qPrintable(at));
            const QDir gameDirectory(directory.path());
            QVERIFY2(hasSomethingToUninstall(gameDirectory, mod.id) || k == changes,
                     qPrintable(at));
            QString reason;
            QStringList leftAsTheyAre;
            const bool succeeded =
                uninstallRecordedMod(gameDirectory, mod.id, &reason, &leftAsTheyAre);
            QVERIFY2((succeeded || k == changes) && leftAsTheyAre.isEmpty(),
                     qPrintable(at + QStringLiteral(": ") + reason));
            QVERIFY2(readTreeWithLinks(directory.path()) == before, qPrintable(at));
        }
    }

    void damagedRecordIsRefused_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("reason");

        const QString damaged = QStringLiteral("it is damaged");
        const auto editFirst = [](const QString &key, const QJsonValue &value) -> Damage {
            return [key, value](const QDir &gameDirectory, const QDir &) {
                return writeRecordObject(gameDirectory,
                                         withFirstFile(recordObject(gameDirectory), key, value));
            };
        };
        // A path that would lead to a file outside whose content is what the record says the
        // mod wrote: followed, Uninstall would remove it.
        const auto outsidePath = [](const QString &prefix) -> Damage {
            return [prefix](const QDir &gameDirectory, const QDir &outside) {
                QJsonObject record =
                    withFirstFile(recordObject(gameDirectory), QStringLiteral("path"),
                                  prefix + outside.filePath(QStringLiteral("victim.txt")));
                record = withFirstFile(record, QStringLiteral("kept"), false);
                record = withFirstFile(record, QStringLiteral("written"),
                                       digestOf("the player's own file"));
                return writeRecordObject(gameDirectory, record);
            };
        };

        QTest::newRow("empty") << Damage([](const QDir &gameDirectory, const QDir &) {
            return writeRecordBytes(gameDirectory, QByteArray());
        }) << damaged;
        QTest::newRow("truncated") << Damage([](const QDir &gameDirectory, const QDir &) {
            const QByteArray whole = QJsonDocument(recordObject(gameDirectory)).toJson();
            return writeRecordBytes(gameDirectory, whole.left(whole.size() / 2));
        }) << damaged;
        QTest::newRow("not JSON") << Damage([](const QDir &gameDirectory, const QDir &) {
            return writeRecordBytes(gameDirectory, "kept: everything\n");
        }) << damaged;
        QTest::newRow("wrong types")
            << editFirst(QStringLiteral("kept"), QStringLiteral("yes")) << damaged;
        QTest::newRow("unknown version") << Damage([](const QDir &gameDirectory, const QDir &) {
            QJsonObject record = recordObject(gameDirectory);
            record.insert(QStringLiteral("version"), 1000);
            return writeRecordObject(gameDirectory, record);
        }) << QStringLiteral("it was written in a format this version does not know");
        QTest::newRow("..") << outsidePath(QStringLiteral("../../../../../../../..")) << damaged;
        QTest::newRow("absolute") << outsidePath(QString()) << damaged;
        QTest::newRow("backslash")
            << editFirst(QStringLiteral("path"), QStringLiteral("data\\base.pak")) << damaged;
        const QString linked =
            QStringLiteral("a folder or file of the record is a link or of the wrong kind");
        QTest::newRow("record folder is a link")
            << Damage([](const QDir &gameDirectory, const QDir &outside) {
                   return replaceByLink(recordFolder(gameDirectory, mod.id).path(),
                                        outside.filePath(QStringLiteral("record")));
               })
            << linked;
        QTest::newRow("kept folder is a link")
            << Damage([](const QDir &gameDirectory, const QDir &outside) {
                   return replaceByLink(keptFolderPath(gameDirectory, mod.id),
                                        outside.filePath(QStringLiteral("kept")));
               })
            << linked;
        QTest::newRow("a folder of kept files is a link") << Damage([](const QDir &gameDirectory,
                                                                       const QDir &outside) {
            return replaceByLink(keptFolderPath(gameDirectory, mod.id) + QStringLiteral("/data"),
                                 outside.filePath(QStringLiteral("data")));
        }) << QStringLiteral("a folder of the kept files is a link");
    }

    // Uninstall and a new installation change nothing, inside the game directory or out, and say
    // why; the kept originals stay where they are.
    void damagedRecordIsRefused()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, reason);
        QTemporaryDir directory;
        QTemporaryDir outsideDirectory;
        const QDir gameDirectory(directory.path());
        const QDir outside(outsideDirectory.path());
        QVERIFY(writeTree(directory.path(), game));
        QVERIFY(
            writeTree(outside.path(), {{QStringLiteral("victim.txt"), "the player's own file"}}));
        QCOMPARE(installRecorded(gameDirectory, mod), QString());
        QVERIFY(damage(gameDirectory, outside));
        const TreeWithLinks inside = readTreeWithLinks(directory.path());
        const TreeWithLinks outsideBefore = readTreeWithLinks(outside.path());

        QString uninstallRefusal;
        QVERIFY(!uninstallRecordedMod(gameDirectory, mod.id, &uninstallRefusal));
        QCOMPARE(uninstallRefusal,
                 QStringLiteral("The record of this mod cannot be used: %1. Nothing was changed.")
                     .arg(reason));
        QTemporaryDir extracted;
        QVERIFY(writeExtractedMod(extracted.path(), mod));
        RecordedInstallation installation(gameDirectory, mod.id, QDir(extracted.path()), QString());
        QString refusal;
        QVERIFY(!installation.open(&refusal));
        QCOMPARE(refusal,
                 QStringLiteral("The record of an earlier installation cannot be used: %1.")
                     .arg(reason));

        QCOMPARE(readTreeWithLinks(directory.path()), inside);
        QCOMPARE(readTreeWithLinks(outside.path()), outsideBefore);
    }

    // The disk fills up first during the merge, then while the record of a merge is saved: each
    // time a clear error, and once there is room again, a retry and Uninstall give the game back.
    // The merge moves staged files without needing room; it copies, and may find the disk full,
    // where a folder of the game is on a disk of its own.
    void fullDisk_data()
    {
        QTest::addColumn<QStringList>("fillWhen"); // relative to the game directory
        QTest::addColumn<bool>("dataOnItsOwnDisk");
        QTest::addColumn<QString>("error");
        const QDir somewhere(QStringLiteral("/game"));
        QTest::newRow("during the merge, copying to a folder on another disk")
            << QStringList {somewhere.relativeFilePath(
                   recordFolder(somewhere, mod.id).filePath(QStringLiteral("record.json")))}
            << true << QStringLiteral("Could not write data/new.pak: No space left on device.");
        QTest::newRow("when the merge's record is saved")
            << QStringList(mod.files.keys()) << false
            << QStringLiteral("Could not save the record of the installation: No space left on "
                              "device");
    }

    void fullDisk()
    {
        QFETCH(QStringList, fillWhen);
        QFETCH(bool, dataOnItsOwnDisk);
        QFETCH(QString, error);
        QTemporaryDir mountPoint;
        QVERIFY(mountTmpfs(mountPoint.path(), "4m"));
        const QDir gameDirectory(mountPoint.filePath(QStringLiteral("game")));
        const QString data = gameDirectory.filePath(QStringLiteral("data"));
        if (dataOnItsOwnDisk)
            QVERIFY(QDir().mkpath(data) && mountTmpfs(data, "4m"));
        const auto unmountAtEnd = qScopeGuard([&] {
            if (dataOnItsOwnDisk)
                unmount(data);
            unmount(mountPoint.path());
        });
        QVERIFY(writeTree(gameDirectory.path(), game));
        const TreeWithLinks before = readTreeWithLinks(gameDirectory.path());
        QTemporaryDir extracted;
        QVERIFY(writeExtractedMod(extracted.path(), mod));

        fillFolder = dataOnItsOwnDisk ? data : mountPoint.path();
        fillWhenAllExist.clear();
        for (const QString &path : fillWhen)
            fillWhenAllExist << gameDirectory.filePath(path);
        setChangeObserver(fillOnce);
        const QString failure = installRecorded(gameDirectory, mod.id, QDir(extracted.path()));
        setChangeObserver(nullptr);
        QVERIFY(fillWhenAllExist.isEmpty());
        QCOMPARE(failure, error);
        QVERIFY(hasSomethingToUninstall(gameDirectory, mod.id));

        QVERIFY(QFile::remove(QDir(fillFolder).filePath(QStringLiteral("filler"))));
        QCOMPARE(installRecorded(gameDirectory, mod.id, QDir(extracted.path())), QString());
        QString reason;
        QStringList leftAsTheyAre;
        QVERIFY2(uninstallRecordedMod(gameDirectory, mod.id, &reason, &leftAsTheyAre),
                 qPrintable(reason));
        QCOMPARE(leftAsTheyAre, QStringList());
        QCOMPARE(readTreeWithLinks(gameDirectory.path()), before);
    }

    // With no room for the plan, nothing of the game changes.
    void fullDiskBeforeTheFirstChange()
    {
        QTemporaryDir mountPoint;
        QVERIFY(mountTmpfs(mountPoint.path(), "1m"));
        const QDir gameDirectory(mountPoint.filePath(QStringLiteral("game")));
        QVERIFY(writeTree(gameDirectory.path(), game));
        const TreeWithLinks before = readTreeWithLinks(gameDirectory.path());
        QVERIFY(fill(mountPoint.path()));
        const QString error = installRecorded(gameDirectory, mod);
        QCOMPARE(error,
                 QStringLiteral("Could not save the record of the installation: No space left on "
                                "device"));
        QCOMPARE(readTreeWithLinks(gameDirectory.path()), before);
        unmount(mountPoint.path());
    }

    // The mod is extracted on the game's own disk now: when that fills up midway, the extraction
    // fails, and its staging folder goes with the part it wrote; the game is as it was.
    void fullDiskDuringTheExtraction()
    {
        QTemporaryDir mountPoint;
        QVERIFY(mountTmpfs(mountPoint.path(), "1m"));
        const auto unmountAtEnd = qScopeGuard([&] { unmount(mountPoint.path()); });
        const QDir gameDirectory(mountPoint.filePath(QStringLiteral("game")));
        QVERIFY(writeTree(gameDirectory.path(), game));
        const TreeWithLinks before = readTreeWithLinks(gameDirectory.path());
        QTemporaryFile archive;
        QVERIFY(archive.open());
        QByteArray incompressible(2 * 1024 * 1024, Qt::Uninitialized);
        for (int i = 0; i < incompressible.size(); ++i)
            incompressible[i] = char(QRandomGenerator::global()->generate());
        archive.write(zipOf({TestEntry::file("data/huge.pak", incompressible)}));
        QVERIFY(archive.flush());

        QStringList lines;
        {
            const StagingFolder staging(gameDirectory);
            QVERIFY(staging.isInGameDirectory());
            QVERIFY(!extractArchiveInto(archive.handle(), staging.path(),
                                        [&lines](const QString &line) { lines << line; }));
        }
        // libarchive calls a failed write a warning; the extraction stops at it all the same.
        QCOMPARE(lines, QStringList {QStringLiteral("WARN: Write failed")});
        QCOMPARE(readTreeWithLinks(gameDirectory.path()), before);
    }

    // The original is linked into our folder, then cannot be removed (a folder that refuses even
    // root): the link is taken back, so no kept file shares its data with a live one.
    void aKeepWhoseChangeFailsIsTakenBack()
    {
        QTemporaryDir directory;
        const QDir gameDirectory(directory.path());
        QVERIFY(writeTree(directory.path(), game));
        const TreeWithLinks before = readTreeWithLinks(directory.path());
        const QString locked = gameDirectory.filePath(QStringLiteral("data/old"));
        QCOMPARE(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), locked}), 0);
        const QString error = installRecorded(gameDirectory, mod);
        QCOMPARE(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), locked}), 0);
        QCOMPARE(error,
                 QStringLiteral("Could not replace data/old/one.pak: Operation not permitted."));
        QCOMPARE(
            readTreeWithLinks(directory.path()).links.value(QStringLiteral("data/old/one.pak")),
            qint64(1));
        QVERIFY(!QFileInfo::exists(
            keptFilePath(gameDirectory, mod.id, QStringLiteral("data/old/one.pak"))));

        QString reason;
        QStringList leftAsTheyAre;
        QVERIFY2(uninstallRecordedMod(gameDirectory, mod.id, &reason, &leftAsTheyAre),
                 qPrintable(reason));
        QCOMPARE(leftAsTheyAre, QStringList());
        QCOMPARE(readTreeWithLinks(directory.path()), before);
    }

    void folderOnAnotherFileSystem_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("a mount point inside the game directory") << false;
        QTest::newRow("a link to another disk, as players move a large game's data") << true;
    }

    // A folder of the game on another file system: originals kept and put back by copy. One that
    // players reach through a link lies outside the game directory: nothing is written there, on
    // either disk.
    void folderOnAnotherFileSystem()
    {
        QFETCH(bool, linked);
        QTemporaryDir directory;
        QTemporaryDir disk;
        const QDir gameDirectory(directory.path());
        const QString data = gameDirectory.filePath(QStringLiteral("data"));
        const QString mountPoint = linked ? disk.path() : data;
        QVERIFY(QDir().mkpath(mountPoint));
        QVERIFY(mountTmpfs(mountPoint, "4m"));
        const auto unmountAtEnd = qScopeGuard([&] { unmount(mountPoint); });
        QVERIFY(!linked || QFile::link(disk.path(), data));
        QVERIFY(writeTree(directory.path(), game));
        // The merge syncs the other disk as well as the game's own.
        FileSystemSet fileSystems;
        for (const QString &folder : {directory.path(), data, data + QStringLiteral("/old")})
            fileSystems.add(folder);
        QCOMPARE(fileSystems.folders().size(), 2);
        // The trees are read without following links: the other disk is read on its own.
        const TreeWithLinks before = readTreeWithLinks(directory.path());
        const TreeWithLinks diskBefore = readTreeWithLinks(disk.path());

        if (linked) {
            QCOMPARE(installRecorded(gameDirectory, mod),
                     QStringLiteral("\"data\" in the game directory is a link or lies behind one: "
                                    "the installation changes nothing through links."));
            QCOMPARE(readTreeWithLinks(directory.path()), before);
            QCOMPARE(readTreeWithLinks(disk.path()), diskBefore);
            return;
        }
        QCOMPARE(installRecorded(gameDirectory, mod), QString());
        QCOMPARE(readTree(data).value(QStringLiteral("base.pak")), QByteArray("textured base"));
        QString reason;
        QStringList leftAsTheyAre;
        QVERIFY2(uninstallRecordedMod(gameDirectory, mod.id, &reason, &leftAsTheyAre),
                 qPrintable(reason));
        QCOMPARE(leftAsTheyAre, QStringList());
        QCOMPARE(readTreeWithLinks(directory.path()), before);
        QCOMPARE(readTreeWithLinks(disk.path()), diskBefore);
    }
};

VODAVI_CORE_TEST_MAIN(InstallationSafetyTest)
#include "tst_installationsafety.moc"
