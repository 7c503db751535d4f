/*
 * Runs one list of names through every place that takes a file name from outside: the two path
 * checks, the delete list reader, archive extraction and the directory merge. Each row carries a
 * Verdict, and the one test function asserts that all these places agree with it, so a rule
 * changed in one place and not another fails here. Names refused on the way in must still be
 * skipped by the merge when they already sit on disk.
 */
#include "TestArchive.h"
#include "TestMain.h"
#include "TestTree.h"
#include "base/archive/ArchiveExtraction.h"
#include "base/files/DeleteList.h"
#include "base/files/MergeDirectory.h"
#include "base/files/WindowsName.h"
#include "base/installation/RecordedPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Where a name may go: the game reads every name as Windows reads it, under Wine and Proton too.
struct Verdict
{
    bool written = false; // extracted, and kept by the delete list and the record
    bool merged = false; // copied into the game directory
};

const Verdict plainFile {true, true};
const Verdict leftOutOfMerge {true, false}; // a library or a control file, spelt otherwise
const Verdict refused {false, false}; // another file, a stream or a device on Windows

// Writes the name as the only line of a list, behind a UTF-8 byte order mark that the reader must
// pass over. Returns false when the file cannot be opened or nothing is written.
bool writeDeleteList(const QString &path, const QString &line)
{
    QFile list(path);
    return list.open(QIODevice::WriteOnly) && list.write("\xef\xbb\xbf" + line.toUtf8() + "\n") > 0;
}

} // namespace

Q_DECLARE_METATYPE(Verdict)

// Names that Windows reads as another file than the one they spell, judged alike wherever a name
// comes from the network or the disk: the archive, the merge, the delete list and the record.
class WindowsNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void eachPlaceJudgesANameAlike_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Verdict>("verdict");

        // COM10 is no device, while COM1 and COM with a superscript digit are. A tilde refuses a
        // name only where it forms a short name such as DATA~1, not in my~file.txt or backup~. A
        // device name refuses a path even as a middle directory or before two extensions.
        const QList<QPair<const char *, Verdict>> rows {
            {"Velmora.exe", plainFile},
            {"data/base.pak", plainFile},
            {"CONSOLE.txt", plainFile},
            {"COM10", plainFile},
            {"nul-free.txt", plainFile},
            {"my~file.txt", plainFile},
            {"backup~", plainFile},
            {"readme.dll.txt", plainFile},
            {"DINPUT8.DLL", leftOutOfMerge},
            {"version.DLL", leftOutOfMerge},
            {"mods/Helper.Dll", leftOutOfMerge},
            {"notes", leftOutOfMerge},
            {"Delete", leftOutOfMerge},
            {"data/Notes", leftOutOfMerge},
            {"Velmora.exe.", refused},
            {"Velmora.exe ", refused},
            {"data./base.pak", refused},
            {"data /base.pak", refused},
            {"x.dll::$DATA", refused},
            {"Velmora.exe:hidden", refused},
            {"CON", refused},
            {"con", refused},
            {"NUL.txt", refused},
            {"nul.tar.gz", refused},
            {"AUX .txt", refused},
            {"PRN", refused},
            {"COM1", refused},
            {"lpt9.log", refused},
            {"COM\u00b9", refused},
            {"LPT\u00b3.txt", refused},
            {"CONIN$", refused},
            {"data/CON/readme.txt", refused},
            {"a<b.txt", refused},
            {"a>b.txt", refused},
            {"a|b.txt", refused},
            {"what?.txt", refused},
            {"all*.pak", refused},
            {"say \"hi\".txt", refused},
            {"tab\tname.txt", refused},
            {"bell\x07.txt", refused},
            {"KAVRA-~1", refused},
            {"kavra-~1/record.json", refused},
            {"KA1B2C~3/kept/Velmora.exe", refused},
            {"DATA~1/base.pak", refused},
            {"PROGRA~2.TXT", refused},
            {".kavra-vodavi ./record.json", refused},
            {".kavra-vodavi./record.json", refused},
        };
        for (const auto &row : rows) {
            const QString name = QString::fromUtf8(row.first);
            // Tab and bell are written out as \t and \a so that the row names printed by the test
            // runner stay readable.
            QTest::newRow(QString(name)
                              .replace(QLatin1Char('\t'), QLatin1String("\\t"))
                              .replace(QLatin1Char('\x07'), QLatin1String("\\a"))
                              .toUtf8()
                              .constData())
                << name << row.second;
        }
    }

    void eachPlaceJudgesANameAlike()
    {
        QFETCH(QString, name);
        QFETCH(Verdict, verdict);

        // Both path checks decide whether a name is written at all; whether it is merged is judged
        // only by the merge below.
        QCOMPARE(isPlainWindowsPath(name), verdict.written);
        QCOMPARE(isRecordablePath(name), verdict.written);

        QTemporaryDir work;
        const QString deleteList = work.filePath(QStringLiteral("DELETE"));
        QVERIFY(writeDeleteList(deleteList, name));
        // The list must keep exactly the names that may be written and drop the others while still
        // being read.
        QCOMPARE(readDeleteList(deleteList).contains(name), verdict.written);

        // Stored as this system's archivers store a name.
        const QString archive = work.filePath(QStringLiteral("mod.tar"));
        // after.txt follows the judged entry so that a refused entry is seen to be skipped rather
        // than to stop the extraction; no error text back means the archive was written.
        QCOMPARE(writeTestArchive(archive, QStringLiteral("pax"), QString(),
                                  {TestEntry::file(QFile::encodeName(name), "mod"),
                                   TestEntry::file("after.txt", "after")}),
                 QString());
        QFile archiveFile(archive);
        QVERIFY(archiveFile.open(QIODevice::ReadOnly));
        const QString extracted = work.filePath(QStringLiteral("extracted"));
        QVERIFY(QDir().mkpath(extracted));
        QStringList lines;
        // Extraction still succeeds as a whole when it skips a name; each line it reports is
        // gathered for the checks below.
        QVERIFY(extractArchiveInto(archiveFile.handle(), extracted,
                                   [&lines](const QString &line) { lines.append(line); }));
        QStringList expectedFiles {QStringLiteral("after.txt")};
        if (verdict.written)
            expectedFiles.append(name);
        expectedFiles.sort();
        QCOMPARE(filesUnder(extracted), expectedFiles);
        if (verdict.written) {
            QCOMPARE(lines, QStringList());
        } else {
            // A refused name gives exactly one line: an error that ends with the name itself.
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().startsWith(QLatin1String("ERROR: "))
                         && lines.first().endsWith(name),
                     qPrintable(lines.first()));
        }

#ifdef Q_OS_WIN
        // Windows cannot hold such a name at all, so no extracted tree can carry one.
        if (!verdict.written)
            return;
#endif
        // The merge is fed a tree that already holds the name, as if written by other means. It
        // must succeed while leaving out every name whose verdict says not merged.
        const QString staged = work.filePath(QStringLiteral("staged"));
        const QString game = work.filePath(QStringLiteral("game"));
        QVERIFY(writeTree(staged, {{name, "mod"}}));
        QVERIFY(QDir().mkpath(game));
        QVERIFY(mergeDirectory(QDir(staged), QDir(game)));
        QCOMPARE(filesUnder(game), verdict.merged ? QStringList {name} : QStringList());
    }
};

VODAVI_CORE_TEST_MAIN(WindowsNamesTest)
#include "tst_windowsnames.moc"
