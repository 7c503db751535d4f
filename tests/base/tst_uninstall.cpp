/*
 * Tests installing mods into a game directory with a record and taking them back out again. Each
 * test writes the game tree into a temporary directory, installs mod archives with
 * installRecorded, and then checks what uninstallRecordedMod, the record functions, the overlap
 * count and the link checks do to that directory. Snapshots taken before the install are compared
 * with snapshots taken after the uninstall, so a mod that is taken back must leave the tree
 * exactly as it was. The namespace helpers hold the game tree and two archives that overlap on
 * purpose, and the data-driven rows combine these.
 */
#include "RecordedInstall.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TreeWithLinks.h"
#include "base/files/OwnFolder.h"
#include "base/installation/InstallationRecord.h"
#include "base/installation/InstalledMods.h"
#include "base/installation/ModOverlaps.h"
#include "base/installation/RecordedInstallation.h"
#include "base/installation/Uninstall.h"
#include "base/records/InstalledVersions.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using ModArchive = ModFiles;
using Installs = QList<ModArchive>;
using Snapshot = TreeWithLinks;

// A Snapshot taken before installing is compared with one taken after uninstalling. The alias
// keeps those whole-tree comparisons apart from the readTree comparisons, which look only at
// contents.
Snapshot snapshot(const QString &root)
{
    return readTreeWithLinks(root);
}

// Uses lstat, so a link is described as itself and not its target. The return code is ignored;
// callers only pass paths the test expects to exist, and they read only st_ino and st_nlink.
struct stat statusOf(const QString &path)
{
    // Value-initialised so every field starts at zero before lstat fills it.
    struct stat status
    {
    };
    lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// installRecorded returns an empty reason on success, so this is true exactly when no reason came
// back.
bool install(const QDir &game, const ModArchive &mod)
{
    return installRecorded(game, mod).isEmpty();
}

// Copies tree and inserts every entry of more over it, and a key in both takes more's value. For
// example, with(game, edits) in filesChangedSinceAreLeftAsTheyAre has data/base.pak holding
// "edited by the player".
Tree with(Tree tree, const Tree &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        tree.insert(it.key(), it.value());
    return tree;
}

// The game as written to disk. A key ending in "/" with empty contents is a folder: here only
// data/, which holds three paks beside two top-level files.
const Tree game {{QStringLiteral("Velmora.exe"), "game"},
                 {QStringLiteral("readme.txt"), "the player's notes"},
                 {QStringLiteral("data/"), QByteArray()},
                 {QStringLiteral("data/base.pak"), "base"},
                 {QStringLiteral("data/extra.pak"), "extra"},
                 {QStringLiteral("data/voices.pak"), "voices"}};

// Replaces data/base.pak, creates data/new.pak and the textures/hd folders, and deletes
// data/extra.pak. Its delete list uses CRLF endings and a blank line, and the tests still expect
// extra.pak to be kept and given back.
const ModArchive texturesMod {QStringLiteral("textures"),
                              {{QStringLiteral("data/"), QByteArray()},
                               {QStringLiteral("data/base.pak"), "textured base"},
                               {QStringLiteral("data/textures/"), QByteArray()},
                               {QStringLiteral("data/textures/hd/"), QByteArray()},
                               {QStringLiteral("data/textures/hd/stone.dds"), "stone"},
                               {QStringLiteral("data/new.pak"), "new"}},
                              "data/extra.pak\r\n\r\n"};

// Overlaps texturesMod on data/base.pak and data/new.pak, writes into the data/textures folder
// that texturesMod creates, and deletes stone.dds, which only texturesMod installs. Because of
// this, uninstall order and overwritten files matter when both mods are installed.
const ModArchive voicesMod {QStringLiteral("voices"),
                            {{QStringLiteral("data/"), QByteArray()},
                             {QStringLiteral("data/base.pak"), "voiced base"},
                             {QStringLiteral("data/new.pak"), "voiced new"},
                             {QStringLiteral("data/voices.pak"), "new voices"},
                             {QStringLiteral("data/textures/"), QByteArray()},
                             {QStringLiteral("data/textures/voice.txt"), "voice"}},
                            "data/textures/hd/stone.dds\n"};

// A head carrying only a version, so update tests can check it with installedModVersion.
RecordHead atVersion(const QString &version)
{
    RecordHead head;
    head.version = version;
    return head;
}

} // namespace

// Registers both types so QTest::addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Installs)
Q_DECLARE_METATYPE(ModArchive)

class UninstallTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row installs its archives in order, uninstalls the listed ids in order, and expects the
    // sorted list of "id: path" entries that were reported as left. The tree must then match the
    // game before any install.
    void takesBackToTheTreeAsItWas_data()
    {
        QTest::addColumn<Installs>("installs");
        QTest::addColumn<QStringList>("uninstallOrder");
        QTest::addColumn<QStringList>("left"); // "id: path", what each uninstall left as it was

        // One mod covers all three kinds of change: a replaced game file, created files and
        // folders, and a delete-listed game file.
        QTest::newRow("replaced, created and delete-listed files")
            << Installs {texturesMod} << QStringList {texturesMod.id} << QStringList();
        // The archive writes data/base.pak and fresh.txt, and the delete list then removes both.
        // Uninstall must restore base.pak and leave no fresh.txt.
        QTest::newRow("a file the archive carries and its delete list names")
            << Installs {{QStringLiteral("both"),
                          {{QStringLiteral("data/"), QByteArray()},
                           {QStringLiteral("data/base.pak"), "copied then removed"},
                           {QStringLiteral("fresh.txt"), "copied then removed"}},
                          "data/base.pak\nfresh.txt\n"}}
            << QStringList {QStringLiteral("both")} << QStringList();
        // The same id installed again drops new.pak, rewrites base.pak and deletes voices.pak
        // instead of extra.pak. A single uninstall afterwards must still give back extra.pak,
        // voices.pak and base.pak.
        ModArchive update = texturesMod;
        update.files.remove(QStringLiteral("data/new.pak"));
        update.files.insert(QStringLiteral("data/base.pak"), "textured base, version 2");
        update.deleteList = "data/voices.pak\n";
        QTest::newRow("reinstalled in another version")
            << Installs {texturesMod, update} << QStringList {texturesMod.id} << QStringList();
        // Both mods write base.pak and new.pak, and voicesMod deletes textures' stone.dds, so each
        // uninstall order must still end at the untouched game.
        QTest::newRow("two mods sharing files, the first uninstalled first")
            << Installs {texturesMod, voicesMod} << QStringList {texturesMod.id, voicesMod.id}
            << QStringList();
        QTest::newRow("two mods sharing files, the last uninstalled first")
            << Installs {texturesMod, voicesMod} << QStringList {voicesMod.id, texturesMod.id}
            << QStringList();
        // The reinstallation wrote over the second mod's files: they cannot come back.
        ModArchive voicesWithoutDeleting = voicesMod;
        // Clearing the delete list keeps stone.dds out of this case. The expected left entries are
        // the two paths both archives carry, which the third install of texturesMod rewrites.
        voicesWithoutDeleting.deleteList.clear();
        const QStringList overwritten {QStringLiteral("voices: data/base.pak"),
                                       QStringLiteral("voices: data/new.pak")};
        QTest::newRow("the first reinstalled over the second, uninstalled first")
            << Installs {texturesMod, voicesWithoutDeleting, texturesMod}
            << QStringList {texturesMod.id, voicesMod.id} << overwritten;
        QTest::newRow("the first reinstalled over the second, uninstalled last")
            << Installs {texturesMod, voicesWithoutDeleting, texturesMod}
            << QStringList {voicesMod.id, texturesMod.id} << overwritten;
    }

    // Each record must exist before its uninstall and be gone after it. A mod installed twice
    // under one id still needs only one uninstall.
    void takesBackToTheTreeAsItWas()
    {
        QFETCH(Installs, installs);
        QFETCH(QStringList, uninstallOrder);
        QFETCH(QStringList, left);
        // The temporary directory and everything written into it go away when the test returns.
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        const Snapshot before = snapshot(directory.path());

        for (const ModArchive &mod : installs)
            QVERIFY(install(gameDirectory, mod));
        // Collects paths across all uninstalls, each prefixed by the mod id, e.g. "voices:
        // data/base.pak".
        QStringList leftAsTheyWere;
        for (const QString &id : uninstallOrder) {
            QVERIFY(hasInstallationRecord(gameDirectory, id));
            QString reason;
            QStringList leftAsTheyAre;
            QVERIFY2(uninstallRecordedMod(gameDirectory, id, &reason, &leftAsTheyAre),
                     qPrintable(reason));
            for (const QString &path : leftAsTheyAre)
                leftAsTheyWere << id + QStringLiteral(": ") + path;
            QVERIFY(!hasInstallationRecord(gameDirectory, id));
        }
        // Sorted so the comparison does not depend on the order of reports. The expected lists in
        // the rows are written already sorted.
        leftAsTheyWere.sort();
        QCOMPARE(leftAsTheyWere, left);
        // After the last uninstall the whole tree, links included, must equal the game before any
        // install.
        QCOMPARE(snapshot(directory.path()), before);
    }

    // Each mod's files are there while it is installed, whatever was uninstalled before it.
    void aModStaysWholeWhileAnotherGoes()
    {
        // Runs once with each mod installed first.
        for (const bool texturesFirst : {true, false}) {
            QTemporaryDir directory;
            QVERIFY(writeTree(directory.path(), game));
            const QDir gameDirectory(directory.path());
            QVERIFY(install(gameDirectory, texturesFirst ? texturesMod : voicesMod));
            // The tree with only the first mod in place; removing the second must return exactly
            // this.
            const Tree withFirst = readTree(directory.path());
            const ModArchive &second = texturesFirst ? voicesMod : texturesMod;
            QVERIFY(install(gameDirectory, second));
            QVERIFY(uninstallRecordedMod(gameDirectory, second.id));
            QCOMPARE(readTree(directory.path()), withFirst);
        }
    }

    // The merge unlinks the name; the kept link holds the same data without a copy.
    void originalsAreKeptByLink()
    {
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        const QString replaced = gameDirectory.filePath(QStringLiteral("data/base.pak"));
        const QString removed = gameDirectory.filePath(QStringLiteral("data/extra.pak"));
        // Inodes are read before the install so the kept files can be shown to be the very same
        // files.
        const ino_t replacedInode = statusOf(replaced).st_ino;
        const ino_t removedInode = statusOf(removed).st_ino;

        QVERIFY(install(gameDirectory, texturesMod));
        const QString keptReplaced =
            keptFilePath(gameDirectory, texturesMod.id, QStringLiteral("data/base.pak"));
        const QString keptRemoved =
            keptFilePath(gameDirectory, texturesMod.id, QStringLiteral("data/extra.pak"));
        // The kept originals share the inodes of the game files they came from, so they were kept
        // by link and not by copy.
        QCOMPARE(statusOf(keptReplaced).st_ino, replacedInode);
        QCOMPARE(statusOf(keptRemoved).st_ino, removedInode);
        // One link only: the name in the game no longer points at the original.
        QCOMPARE(qint64(statusOf(keptReplaced).st_nlink), qint64(1));
        // The file now at data/base.pak is the mod's new file, not the old one written over.
        QVERIFY(statusOf(replaced).st_ino != replacedInode);
    }

    void filesChangedSinceAreLeftAsTheyAre()
    {
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        QVERIFY(install(gameDirectory, texturesMod));
        // Written after the install: base.pak and new.pak change what the mod wrote, and extra.pak
        // comes back where the delete list removed it.
        const Tree edits {{QStringLiteral("data/base.pak"), "edited by the player"},
                          {QStringLiteral("data/new.pak"), "edited too"},
                          {QStringLiteral("data/extra.pak"), "made again by the player"}};
        QVERIFY(writeTree(directory.path(), edits));

        // Receives each path uninstall left alone because it no longer holds what the install
        // wrote or removed.
        QStringList left;
        // A null reason pointer is accepted.
        QVERIFY(uninstallRecordedMod(gameDirectory, texturesMod.id, nullptr, &left));
        left.sort();
        QCOMPARE(left,
                 QStringList({QStringLiteral("data/base.pak"), QStringLiteral("data/extra.pak"),
                              QStringLiteral("data/new.pak")}));
        // The edited files stay as the player left them, while the rest is taken back: stone.dds
        // and its folders go and the untouched game files return.
        QCOMPARE(readTree(directory.path()), with(game, edits));
    }

    // A folder of the game where a folder of the archive should go stops the merge half way.
    void aFailedInstallationIsTakenBack()
    {
        QTemporaryDir directory;
        // zz is a plain file in the game, where the broken archive wants a folder.
        QVERIFY(writeTree(directory.path(), with(game, {{QStringLiteral("zz"), "a file"}})));
        const QDir gameDirectory(directory.path());
        const Snapshot before = snapshot(directory.path());
        // readme.txt comes before zz, so the merge replaces it before it reaches the folder it
        // cannot make.
        const ModArchive broken {QStringLiteral("broken"),
                                 {{QStringLiteral("readme.txt"), "replaced before the failure"},
                                  {QStringLiteral("zz/"), QByteArray()},
                                  {QStringLiteral("zz/never.txt"), "never"}},
                                 {}};

        QVERIFY(!install(gameDirectory, broken));
        // The half-done merge really changed the game before it stopped.
        QCOMPARE(readTree(directory.path()).value(QStringLiteral("readme.txt")),
                 QByteArray("replaced before the failure"));
        // A record exists even after the failure, so the partial changes can be taken back.
        QVERIFY(hasInstallationRecord(gameDirectory, broken.id));
        QVERIFY(uninstallRecordedMod(gameDirectory, broken.id));
        // Uninstalling that record restores everything, including readme.txt and the zz file.
        QCOMPARE(snapshot(directory.path()), before);
    }

    // The kept original of one file is out of reach: the files before it are back, the record
    // keeps the rest, and a second run once it is back finishes the work.
    void aRestoreThatFailsMidwayRunsAgain()
    {
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        const Snapshot before = snapshot(directory.path());
        QVERIFY(install(gameDirectory, texturesMod));
        InstallationRecord record;
        QCOMPARE(readInstallationRecord(gameDirectory, texturesMod.id, &record),
                 RecordReading::Read);
        // Scans back from the last entry to find the last kept file that is not the first entry,
        // so at least one entry comes before it. With six entries and the last kept one at index
        // 4, blockedAt is 4.
        int blockedAt = record.files.size() - 1;
        while (blockedAt > 0 && !record.files.at(blockedAt).kept)
            --blockedAt;
        QVERIFY2(blockedAt > 0, "no kept file after the first entry");
        const QString blocked = record.files.at(blockedAt).path;
        const QString blockedKept = keptFilePath(gameDirectory, texturesMod.id, blocked);
        // Moving the kept original into another temporary directory makes it unreachable for the
        // restore.
        QTemporaryDir aside;
        const QString asidePath = aside.filePath(QStringLiteral("kept"));
        QVERIFY(QFile::rename(blockedKept, asidePath));

        QString reason;
        // The first run must fail and give a reason that names the blocked path.
        QVERIFY(!uninstallRecordedMod(gameDirectory, texturesMod.id, &reason));
        QCOMPARE(reason, QStringLiteral("Could not put back \"%1\".").arg(blocked));
        InstallationRecord left;
        QCOMPARE(readInstallationRecord(gameDirectory, texturesMod.id, &left), RecordReading::Read);
        // Entries before the blocked one are gone from the record, and it keeps the rest. With six
        // entries and blockedAt 4, two remain, the first being the blocked file.
        QCOMPARE(left.files.size(), record.files.size() - blockedAt);
        QCOMPARE(left.files.first().path, blocked);

        // Putting the original back lets a second run finish from where the record now starts.
        QVERIFY(QFile::rename(asidePath, blockedKept));
        QVERIFY2(uninstallRecordedMod(gameDirectory, texturesMod.id, &reason), qPrintable(reason));
        QCOMPARE(snapshot(directory.path()), before);
    }

    // What the delete list names inside our folder stays; the merge never copies into it.
    void ourFolderIsOutOfReach()
    {
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        QVERIFY(install(gameDirectory, texturesMod));
        // The texture mod's record folder as a path relative to the game, e.g. for use inside a
        // delete list.
        const QString recordPath =
            gameDirectory.relativeFilePath(recordFolder(gameDirectory, texturesMod.id).path());
        const Tree recorded = readTree(gameDirectory.filePath(recordPath));
        // Its archive writes record.json into our folder under the exact name and under an
        // upper-cased name. Its delete list names the texture record itself and, through
        // "data/..", a kept original.
        const ModArchive intruder {
            QStringLiteral("intruder"),
            {{ownFolderName().toUpper() + QStringLiteral("/record.json"), "{}"},
             {ownFolderName() + QStringLiteral("/record.json"), "{}"}},
            (recordPath + QStringLiteral("/record.json\ndata/../") + recordPath
             + QStringLiteral("/kept/data/base.pak\n"))
                .toUtf8()};
        // The installation still succeeds, but nothing in our folder may change.
        QVERIFY(install(gameDirectory, intruder));
        QCOMPARE(readTree(gameDirectory.filePath(recordPath)), recorded);
        // Neither name is created, the upper-cased variant included.
        QVERIFY(!QFileInfo::exists(
            gameDirectory.filePath(ownFolderName().toUpper() + QStringLiteral("/record.json"))));
        QVERIFY(!QFileInfo::exists(
            gameDirectory.filePath(ownFolderName() + QStringLiteral("/record.json"))));
    }

    // Every name a game file or a mod may have (one that Windows reads as the file it spells), and
    // every state, comes back from the record as it was written: a digest is held in memory as its
    // bytes, anything else as its text. The head reads alone the same.
    void recordKeepsEveryName()
    {
        QTemporaryDir directory;
        const QDir gameDirectory(directory.path());
        InstallationRecord written;
        written.head.ranPatcher = true;
        // Quotes, a line break, a direction control, CJK and a brace test the record's escaping.
        written.head.displayName = QStringLiteral("\"HD\" Textures,\n\u202e\u6f22\u5b57}");
        written.head.version = QStringLiteral("1.0-rc\t2");
        written.head.installedAt = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC);
        // A 64-character hexadecimal digest. The states add its upper-case form, other text, a
        // short hex string and an empty state.
        const QString digest = QStringLiteral("0123456789abcdef").repeated(4);
        const QStringList states {digest, digest.toUpper(), QStringLiteral("other"),
                                  QStringLiteral("ab12"), QString()};
        // Five paths, so each takes the state at the same index.
        for (const QString &path :
             {QStringLiteral("say 'hi'.txt"), QStringLiteral("line\u2028break\u00a0and\u007f.txt"),
              QStringLiteral("d\u00e9j\u00e0/\u6f22\u5b57 \U0001F600.pak"),
              QStringLiteral("{[,;]}.txt"), QStringLiteral("a.pak")}) {
            RecordedFile file;
            file.path = path;
            // Only "say 'hi'.txt" is kept and only the line-break name is pending, so each flag
            // must survive on its own entry.
            file.kept = path.startsWith(QLatin1Char('s'));
            // written.files.size() is the index this file will get, pairing file i with state i.
            file.written = FileState::fromText(states.at(written.files.size()));
            file.pending = path.startsWith(QLatin1Char('l'));
            file.firstTouched = 3;
            // Past the 32-bit range, so the record must keep 64-bit times.
            file.lastTouched = 1234567890123;
            written.files.append(file);
        }
        written.createdFolders =
            QStringList {QStringLiteral("d\u00e9j\u00e0"), QStringLiteral("a 'b'")};
        // Writes the record for id "m" and reads it back in two ways: whole and head only.
        QVERIFY(writeInstallationRecord(gameDirectory, QStringLiteral("m"), written));
        InstallationRecord read;
        QString reason;
        QCOMPARE(readInstallationRecord(gameDirectory, QStringLiteral("m"), &read, &reason),
                 RecordReading::Read);
        RecordHead head;
        QCOMPARE(readRecordHead(gameDirectory, QStringLiteral("m"), &head), RecordReading::Read);
        // The full read and the head-only read must agree with what was written.
        for (const RecordHead &readHead : {read.head, head}) {
            QCOMPARE(readHead.ranPatcher, true);
            QCOMPARE(readHead.displayName, written.head.displayName);
            QCOMPARE(readHead.version, written.head.version);
            QCOMPARE(readHead.installedAt, written.head.installedAt);
        }
        QCOMPARE(read.createdFolders, written.createdFolders);
        QCOMPARE(read.files.size(), written.files.size());
        for (int i = 0; i < read.files.size(); ++i) {
            const RecordedFile &a = read.files.at(i);
            const RecordedFile &b = written.files.at(i);
            QCOMPARE(a.path, b.path);
            // text() must give back each state exactly as written, including the upper-case digest
            // and the empty one.
            QCOMPARE(a.written.text(), states.at(i));
            QVERIFY(a.kept == b.kept && a.pending == b.pending && a.written == b.written);
            QVERIFY(a.firstTouched == b.firstTouched && a.lastTouched == b.lastTouched);
        }
    }

    // Records written before the mod's name, version and time were kept: the list shows the id,
    // the version the settings remember (if any) and the time the record was written; a patcher
    // that ran is still known.
    void olderRecordsListByTheirId_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("rememberedVersion");
        // One file entry in the older form, with the touch times as strings.
        const QByteArray file = "{\"path\": \"a.pak\", \"kept\": false, \"written\": \"\", "
                                "\"firstTouched\": \"1\", \"lastTouched\": \"1\"}";
        // The three rows differ in layout, in key order and in whether a version key is present.
        // An empty remembered version means the settings hold none.
        QTest::newRow("written line by line")
            << "{\"version\": 2, \"ranPatcher\": true,\n\"files\": [\n" + file
                + "],\n\"createdFolders\": []}\n"
            << QStringLiteral("0.3");
        QTest::newRow("written as one document")
            << "{\n    \"createdFolders\": [\n    ],\n    \"files\": [\n        " + file
                + "\n    ],\n    \"ranPatcher\": true,\n    \"version\": 2\n}\n"
            << QString();
        QTest::newRow("without a version")
            << "{\"files\": [" + file + "], \"createdFolders\": [], \"ranPatcher\": true}"
            << QStringLiteral("0.1");
    }

    void olderRecordsListByTheirId()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, rememberedVersion);
        QTemporaryDir directory;
        const QDir gameDirectory(directory.path());
        const QString id = QStringLiteral("legacy");
        // The record file is written directly, skipping writeInstallationRecord, so the record has
        // only the older fields.
        const QDir folder = recordFolder(gameDirectory, id);
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(writeTree(folder.path(), {{QStringLiteral("record.json"), record}}));
        // The expected installedAt is the file's modification time in UTC.
        const QDateTime written =
            QFileInfo(folder.filePath(QStringLiteral("record.json"))).lastModified().toUTC();
        // Clears any version remembered for this id, so a row without one starts with none.
        forgetInstalledVersion(id);
        if (!rememberedVersion.isEmpty())
            recordInstalledVersion(id, rememberedVersion);

        RecordHead head;
        QCOMPARE(readRecordHead(gameDirectory, id, &head), RecordReading::Read);
        QVERIFY(head.ranPatcher);
        const QList<InstalledMod> mods = installedMods(gameDirectory);
        QCOMPARE(mods.size(), 1);
        QCOMPARE(mods.first().id, id);
        // With no stored name, the id is shown as the display name.
        QCOMPARE(mods.first().displayName, id);
        QCOMPARE(mods.first().version, rememberedVersion);
        QCOMPARE(mods.first().installedAt, written);
    }

    void anUpdateLeavesWhatAFreshInstallationLeaves_data()
    {
        QTest::addColumn<ModArchive>("before");
        QTest::addColumn<ModArchive>("after");
        // Keeps one replaced file, drops a replaced and a new one, deletes another game file
        // instead of the one deleted before.
        QTest::newRow("files added, replaced and deleted, then only some kept")
            << texturesMod
            << ModArchive {texturesMod.id,
                           {{QStringLiteral("data/base.pak"), "textured base, version 2"},
                            {QStringLiteral("data/other.pak"), "other"}},
                           "data/voices.pak\n"};
        // Version 1.0 replaces base.pak and adds a.bin and b.bin. Version 2.0 replaces extra.pak
        // instead and keeps only a.bin, so the update must give base.pak back and remove b.bin.
        QTest::newRow("each version replaces its own game file and adds its own")
            << ModArchive {QStringLiteral("paks"),
                           {{QStringLiteral("data/base.pak"), "1.0"},
                            {QStringLiteral("new/a.bin"), "a 1.0"},
                            {QStringLiteral("new/b.bin"), "b 1.0"}},
                           {}}
            << ModArchive {QStringLiteral("paks"),
                           {{QStringLiteral("data/extra.pak"), "2.0"},
                            {QStringLiteral("new/a.bin"), "a 2.0"}},
                           {}};
    }

    // No file of the version before stays that the new one lacks, and a game file only the
    // version before replaced or deleted is the game's own again; Uninstall then gives back the
    // game.
    void anUpdateLeavesWhatAFreshInstallationLeaves()
    {
        QFETCH(ModArchive, before);
        QFETCH(ModArchive, after);
        // One directory gets both versions in turn, and the other gets only the new version, for
        // comparison.
        QTemporaryDir updated;
        QTemporaryDir fresh;
        QVERIFY(writeTree(updated.path(), game));
        QVERIFY(writeTree(fresh.path(), game));
        const Snapshot original = snapshot(updated.path());
        const QDir gameDirectory(updated.path());

        QCOMPARE(installRecorded(gameDirectory, before, atVersion(QStringLiteral("1.0"))),
                 QString());
        QCOMPARE(installRecorded(gameDirectory, after, atVersion(QStringLiteral("2.0"))),
                 QString());
        QCOMPARE(installRecorded(QDir(fresh.path()), after, atVersion(QStringLiteral("2.0"))),
                 QString());
        // After the update the game's files must match those of a fresh install of the new
        // version.
        QCOMPARE(gameFilesOf(updated.path()), gameFilesOf(fresh.path()));
        QCOMPARE(installedModVersion(gameDirectory, after.id), QStringLiteral("2.0"));

        QStringList leftAsTheyAre;
        QVERIFY(uninstallRecordedMod(gameDirectory, after.id, nullptr, &leftAsTheyAre));
        // The update itself must leave nothing that uninstall has to report as changed.
        QVERIFY(leftAsTheyAre.isEmpty());
        QCOMPARE(snapshot(updated.path()), original);
    }

    // Another mod's files that the merge would replace count while they hold what it wrote.
    void overlapsCountOtherModsFilesStillTheirs()
    {
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        QVERIFY(install(gameDirectory, texturesMod));
        // The player overwrites new.pak, so texturesMod no longer owns it and only base.pak can
        // count.
        QVERIFY(writeTree(directory.path(), {{QStringLiteral("data/new.pak"), "the player's"}}));
        QTemporaryDir voices;
        // The extracted folders are what planMerge reads to find what each mod would write.
        QVERIFY(writeExtractedMod(voices.path(), voicesMod));
        QTemporaryDir textures;
        QVERIFY(writeExtractedMod(textures.path(), texturesMod));

        const QList<ModOverlap> overlaps = overlappedMods(
            gameDirectory, voicesMod.id, planMerge(QDir(voices.path()), gameDirectory));
        QCOMPARE(overlaps.size(), 1);
        QCOMPARE(overlaps.first().modId, texturesMod.id);
        // One file: new.pak now holds the player's data, and voice.txt is new, so neither counts.
        QCOMPARE(overlaps.first().files, 1); // data/base.pak
        // A mod's own files are not counted against it, and voicesMod is not installed.
        QVERIFY(overlappedMods(gameDirectory, texturesMod.id,
                               planMerge(QDir(textures.path()), gameDirectory))
                    .isEmpty());
    }

    // Players move a folder of the game elsewhere and leave a link in its place: the merge and the
    // delete list would write and remove through it, outside the game directory. The installation
    // names the first such path and changes nothing, an update's version before included.
    void linksInTheGameDirectoryStopTheInstallation_data()
    {
        QTest::addColumn<ModArchive>("mod");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("named");

        // named is the path the refusal message must quote for that row.
        const QString id = QStringLiteral("linked");
        const Tree replacesReadme {{QStringLiteral("readme.txt"), "replaced"}};
        QTest::newRow("a file of the archive behind a linked folder")
            << ModArchive {id, {{QStringLiteral("saves/x.sav"), "the mod's"}}, {}} << false
            << QStringLiteral("saves");
        // The link sits at data/textures, so the message names that folder rather than the file.
        QTest::newRow("a deeper linked folder")
            << ModArchive {id, {{QStringLiteral("data/textures/stone.dds"), "stone"}}, {}} << false
            << QStringLiteral("data/textures");
        QTest::newRow("a file that is a link")
            << ModArchive {id, {{QStringLiteral("settings.ini"), "the mod's"}}, {}} << false
            << QStringLiteral("settings.ini");
        QTest::newRow("a line of the delete list behind a linked folder")
            << ModArchive {id, replacesReadme, "saves/y.sav\n"} << false
            << QStringLiteral("saves/y.sav");
        // The ".." is resolved before the check, so the line is named by the path it reaches.
        QTest::newRow("a line of the delete list that climbs into a linked folder")
            << ModArchive {id, replacesReadme, "data/../saves/y.sav\n"} << false
            << QStringLiteral("saves/y.sav");
        // An earlier version installs cleanly, and the new one is refused without touching the
        // installed version.
        QTest::newRow("an update whose new version writes behind a linked folder")
            << ModArchive {id, {{QStringLiteral("saves/x.sav"), "the mod's"}}, {}} << true
            << QStringLiteral("saves");
    }

    void linksInTheGameDirectoryStopTheInstallation()
    {
        QFETCH(ModArchive, mod);
        QFETCH(bool, update);
        QFETCH(QString, named);
        QTemporaryDir outside;
        // The real targets outside the game: a save folder, a settings file and an empty textures
        // folder.
        QVERIFY(writeTree(outside.path(),
                          {{QStringLiteral("saves/y.sav"), "the player's"},
                           {QStringLiteral("settings.ini"), "the player's"},
                           {QStringLiteral("textures/"), QByteArray()}}));
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        // saves and settings.ini become links at the top of the game, and data/textures becomes a
        // link one level down.
        for (const QString &linked : {QStringLiteral("saves"), QStringLiteral("settings.ini")})
            QVERIFY(QFile::link(outside.filePath(linked), gameDirectory.filePath(linked)));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("textures")),
                            gameDirectory.filePath(QStringLiteral("data/textures"))));
        const RecordHead firstVersion = atVersion(QStringLiteral("1.0"));
        if (update) {
            // The earlier version writes only readme.txt, which lies behind no link, so it
            // installs.
            QCOMPARE(installRecorded(gameDirectory,
                                     {mod.id, {{QStringLiteral("readme.txt"), "version 1.0"}}, {}},
                                     firstVersion),
                     QString());
        }
        // Taken after any earlier version, so the checks below measure only the refused install.
        const Tree outsideBefore = readTree(outside.path());
        const Snapshot before = snapshot(directory.path());

        QCOMPARE(installRecorded(gameDirectory, mod, atVersion(QStringLiteral("2.0"))),
                 QStringLiteral("\"%1\" in the game directory is a link or lies behind one: the "
                                "installation changes nothing through links.")
                     .arg(named));
        QCOMPARE(readTree(outside.path()), outsideBefore);
        QCOMPARE(snapshot(directory.path()), before);
        // The installed version stays at the earlier one, or stays absent when there was none.
        QCOMPARE(installedModVersion(gameDirectory, mod.id),
                 update ? firstVersion.version : QString());
    }

    // A patcher runs between opening the record and planning: a link it leaves is found then.
    void aLinkMadeBeforeThePlanIsFound()
    {
        QTemporaryDir outside;
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        QTemporaryDir extracted;
        QVERIFY(writeTree(extracted.path(), {{QStringLiteral("saves/x.sav"), "the mod's"}}));
        // The empty last argument and the null pointer given to open are left at those values
        // here.
        RecordedInstallation installation(gameDirectory, QStringLiteral("patched"),
                                          QDir(extracted.path()), QString());
        QVERIFY(installation.open(nullptr));
        // The link is made after open and before plan, where a patcher would run.
        QVERIFY(QFile::link(outside.path(), gameDirectory.filePath(QStringLiteral("saves"))));

        QString reason;
        QVERIFY(!installation.plan(RecordHead(), &reason));
        QVERIFY2(reason.startsWith(QLatin1String("\"saves\" in the game directory is a link")),
                 qPrintable(reason));
        // Nothing was written through the link.
        QCOMPARE(readTree(outside.path()), Tree());
        // A failed plan leaves no record for the id.
        QVERIFY(!hasInstallationRecord(gameDirectory, QStringLiteral("patched")));
    }

    // The player moved a folder the mod wrote into elsewhere and linked it back: Uninstall stops
    // there, naming the path, and keeps the record; once the folder is back it goes on.
    void uninstallStopsAtALinkedFolder()
    {
        QTemporaryDir directory;
        const Tree withSaves = with(game, {{QStringLiteral("saves/old.sav"), "the player's"}});
        QVERIFY(writeTree(directory.path(), withSaves));
        const QDir gameDirectory(directory.path());
        const Snapshot original = snapshot(directory.path());
        // Writes x.sav, creates saves/made and deletes the player's old.sav, so uninstall has to
        // work inside saves.
        const ModArchive savesMod {QStringLiteral("saves"),
                                   {{QStringLiteral("saves/x.sav"), "the mod's"},
                                    {QStringLiteral("saves/made/"), QByteArray()}},
                                   "saves/old.sav\n"};
        QVERIFY(install(gameDirectory, savesMod));
        QTemporaryDir outside;
        const QString moved = outside.filePath(QStringLiteral("saves"));
        // The saves folder is moved outside and linked back under its old name.
        QVERIFY(QDir().rename(gameDirectory.filePath(QStringLiteral("saves")), moved));
        QVERIFY(QFile::link(moved, gameDirectory.filePath(QStringLiteral("saves"))));
        const Tree outsideBefore = readTree(outside.path());

        QString reason;
        QVERIFY(!uninstallRecordedMod(gameDirectory, savesMod.id, &reason));
        // Uninstall stops at the first recorded path that lies behind the link.
        QCOMPARE(reason,
                 QStringLiteral("Could not take back \"saves/x.sav\": a folder on its way in the "
                                "game directory is a link."));
        // Neither old.sav nor the made folder was restored or removed through the link.
        QCOMPARE(readTree(outside.path()), outsideBefore);
        QVERIFY(hasInstallationRecord(gameDirectory, savesMod.id));

        // Removing the link removes only the link; then the real folder moves back.
        QVERIFY(QFile::remove(gameDirectory.filePath(QStringLiteral("saves"))));
        QVERIFY(QDir().rename(moved, gameDirectory.filePath(QStringLiteral("saves"))));
        QVERIFY2(uninstallRecordedMod(gameDirectory, savesMod.id, &reason), qPrintable(reason));
        QCOMPARE(snapshot(directory.path()), original);
    }

    // An empty id would name our own folder itself, which holds every mod's record: the record
    // functions refuse it, and nothing of ours or the game's changes.
    void anEmptyModIdIsRefused()
    {
        QTemporaryDir directory;
        QVERIFY(writeTree(directory.path(), game));
        const QDir gameDirectory(directory.path());
        QVERIFY(install(gameDirectory, texturesMod));
        // The state every refused call below must leave unchanged.
        const Snapshot installed = snapshot(directory.path());

        QVERIFY(!writeInstallationRecord(gameDirectory, QString(), InstallationRecord()));
        InstallationRecord record;
        QString reason;
        QCOMPARE(readInstallationRecord(gameDirectory, QString(), &record, &reason),
                 RecordReading::Refused);
        // A refused read gives this reason.
        QCOMPARE(reason, QStringLiteral("the mod has no id"));
        QVERIFY(!removeInstallationRecord(gameDirectory, QString()));
        // Installing an archive whose id is empty fails as well.
        QVERIFY(
            !install(gameDirectory, {QString(), {{QStringLiteral("readme.txt"), "no id"}}, {}}));
        QVERIFY(!uninstallRecordedMod(gameDirectory, QString()));
        QCOMPARE(snapshot(directory.path()), installed);
        // The existing record survived the refused calls and still uninstalls.
        QVERIFY(uninstallRecordedMod(gameDirectory, texturesMod.id));
    }
};

// Builds the test runner's main for this class.
VODAVI_CORE_TEST_MAIN(UninstallTest)
#include "tst_uninstall.moc"
