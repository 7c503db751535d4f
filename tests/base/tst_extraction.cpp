/*
 * Tests extractArchiveInto by building archives, extracting them into temporary directories and
 * checking the resulting tree, the lines the extractor reports through its callback, and any files
 * outside the target directory. Some archives come from external archivers such as zip, tar,
 * bsdtar and 7z, others from writeTestArchive, and some zips are damaged on purpose by rewriting
 * fields at known record offsets. init clears the reported lines before every row, so each check
 * sees only its own extraction. Archive files live in one shared directory and are removed before
 * being rewritten. The sandbox directory, filled once in initTestCase, holds the outside files
 * that the escape rows must leave untouched.
 */
#include "TestArchive.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TreeTimes.h"
#include "base/archive/ArchiveExtraction.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

// The line statusLine falls back to when the extractor reported nothing. Comparing against it
// asserts that an extraction produced no warning or error at all.
const QString startLine = QStringLiteral("Extracting \"Test Mod\"...");

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed nonzero seed for a xorshift generator, which never reaches zero from a nonzero
    // state. Because the seed restarts on every call, two calls with the same size return equal
    // bytes, so formats can rebuild modTree() and compare it with the extracted tree.
    quint32 state = 2463534242u;
    for (char &byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state);
    }
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An open failure is not checked: a missing file simply reads as an empty QByteArray, which
    // the callers' comparisons then reject.
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written. An empty array writes 0 of 0 bytes
    // and counts as success, which the zero-byte archive row relies on.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The tree every format carries: subdirectories, an empty file, an empty directory and a file of
// many read blocks.
Tree modTree()
{
    // Keys ending in '/' are directories with no data, the same form the tests expect back from
    // readTree.
    return Tree {{QStringLiteral("readme.txt"), "Kavra mod\n"},
                 {QStringLiteral("empty.txt"), QByteArray()},
                 {QStringLiteral("data/"), QByteArray()},
                 {QStringLiteral("data/textures/"), QByteArray()},
                 {QStringLiteral("data/textures/stone.dds"), randomBytes(100000)},
                 {QStringLiteral("data/sounds/"), QByteArray()},
                 {QStringLiteral("mods/"), QByteArray()}};
}

// Whole seconds only, because setModificationTime sets the nanoseconds to 0, so a stored timestamp
// can come back equal.
const QDateTime modTime = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

bool setModificationTime(const QString &path, const QDateTime &time)
{
    // Index 0 is the access time and index 1 the modification time, and both get the same second.
    // Flags 0 make utimensat follow a symbolic link rather than change the link itself.
    const timespec times[2] = {{time_t(time.toSecsSinceEpoch()), 0},
                               {time_t(time.toSecsSinceEpoch()), 0}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Offsets in a zip's records.
constexpr int localHeaderNameLength = 26, localHeaderSize = 30;
// Offsets in the zip format: the name length at 26 is followed by the extra-field length at 28,
// and the fixed part of a local header is 30 bytes. In a central record, the CRC-32 sits at 16 and
// the compressed size at 20.
constexpr int centralCrc = 16, centralCompressedSize = 20;

// The central directory record of the nth entry; its local header keeps its own fields.
char *centralRecord(QByteArray &zip, int index)
{
    const QByteArray signature("PK\x01\x02", 4);
    // Finds the nth "PK\1\2" signature by searching again 4 bytes past each match. For example,
    // index 1 is the first match after the one found for index 0. Fewer matches than index + 1
    // yields nullptr.
    int at = zip.indexOf(signature);
    for (int i = 0; i < index && at >= 0; ++i)
        at = zip.indexOf(signature, at + 4);
    return at < 0 ? nullptr : zip.data() + at;
}

// Where the data of the entry whose local header starts at the offset begins.
int localDataOffset(const QByteArray &zip, int header)
{
    const auto field = [&zip](int at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    // Data begins after the 30-byte fixed header, the name and the extra field. For "damaged.txt"
    // at header 0, with 11 name bytes and e extra bytes, the data starts at 41 + e.
    return header + localHeaderSize + field(header + localHeaderNameLength)
        + field(header + localHeaderNameLength + 2);
}

// A zip made by Info-ZIP of stored files, which keeps every size and checksum in the local
// headers too.
QByteArray storedZip(const Tree &files)
{
    QTemporaryDir source;
    if (!writeTree(source.path(), files))
        return QByteArray();
    // -0 stores files without compression, -X leaves out extra file attributes and -q silences
    // output. The files are named explicitly, in the tree's key order, rather than found by
    // recursing.
    QStringList arguments {QStringLiteral("-q"), QStringLiteral("-0"), QStringLiteral("-X"),
                           QStringLiteral("mod.zip")};
    arguments += files.keys();
    const QString error = runArchiver(QStringLiteral("zip"), arguments, source.path());
    if (!error.isEmpty()) {
        qWarning().noquote() << error;
        // An empty result is how failure is reported; callers check isEmpty before damaging the
        // bytes.
        return QByteArray();
    }
    return readFile(source.filePath(QStringLiteral("mod.zip")));
}

// Sets the working directory for as long as it lives.
class WorkingDirectory
{
public:
    // Changes the process's current directory. The destructor puts the previous one back even when
    // a failed QVERIFY returns early from the test.
    explicit WorkingDirectory(const QString &path) : previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~WorkingDirectory() { QDir::setCurrent(previous); }

private:
    QString previous;
};

} // namespace

// Qt Test calls initTestCase once, then init before every row of every test function. Each test
// writes an archive, extracts it through extract() and inspects lines and the resulting files.
class ExtractionTest : public QObject
{
    Q_OBJECT

private:
    bool extract(const QString &archivePath, const QTemporaryDir &directory)
    {
        // A file that cannot be opened makes extract return false without calling the extractor.
        // The QFile stays open until the extraction returns, so its descriptor remains valid
        // throughout.
        QFile file(archivePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        return extractArchiveInto(file.handle(), directory.path(),
                                  [this](const QString &line) { lines.append(line); });
    }

    // What the status bar would show last: the step's own line until a problem replaces it.
    QString statusLine() const { return lines.isEmpty() ? startLine : lines.last(); }

    // Every line the extractor reports, in order; init clears it before each row.
    QStringList lines;
    // Holds the archives under test. Their paths are reused, so each test removes the old file
    // first: zip, for one, would add to an existing archive instead of starting a new one.
    QTemporaryDir archives;
    // Holds the outside sentinels. The escape rows also create their extraction directory inside
    // it, so that "../victim" from there names the sentinel file.
    QTemporaryDir sandbox;

private slots:
    void initTestCase()
    {
        // The files that escape attempts aim at: "victim" beside the extraction directory and
        // "dir/victim" behind an outside directory link.
        QVERIFY(writeTree(
            sandbox.path(),
            {{QStringLiteral("victim"), "original"}, {QStringLiteral("dir/victim"), "original"}}));
    }

    void init() { lines.clear(); }

    void formats_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("archivePath");

        // Each archiver runs in the mod's tree and writes the archive beside it.
        const auto add = [this](const char *row, const QString &program, QStringList arguments,
                                const QString &name) {
            // The archive is written to an absolute path outside the source tree, so packing "."
            // does not take in the archive being written.
            const QString path = archives.filePath(name);
            QFile::remove(path);
            // ARCHIVE in each argument list is a placeholder for that path.
            arguments.replaceInStrings(QStringLiteral("ARCHIVE"), path);
            QTest::newRow(row) << program << arguments << path;
        };
        add("zip (Info-ZIP, deflated)", "zip", {"-r", "-q", "ARCHIVE", "."}, "mod.zip");
        add("zip (Info-ZIP, stored)", "zip", {"-r", "-q", "-0", "ARCHIVE", "."}, "stored.zip");
        add("tar (GNU tar)", "tar", {"--format=gnu", "-cf", "ARCHIVE", "."}, "mod.tar");
        add("tar.gz (GNU tar)", "tar", {"-czf", "ARCHIVE", "."}, "mod.tar.gz");
        add("tar.xz (GNU tar)", "tar", {"-cJf", "ARCHIVE", "."}, "mod.tar.xz");
        add("tar.bz2 (GNU tar)", "tar", {"-cjf", "ARCHIVE", "."}, "mod.tar.bz2");
        add("pax tar (bsdtar)", "bsdtar", {"--format", "pax", "-cf", "ARCHIVE", "."}, "pax.tar");
        add("cpio (bsdtar)", "bsdtar", {"--format", "newc", "-cf", "ARCHIVE", "."}, "mod.cpio");
        add("7z (p7zip)", "7z", {"a", "-bd", "ARCHIVE", "."}, "mod.7z");
    }

    void formats()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, archivePath);

        QTemporaryDir source;
        const Tree tree = modTree();
        QVERIFY(writeTree(source.path(), tree));
        // Times are set on directories as well, since the test checks that a directory keeps its
        // time after its files have been extracted into it.
        for (auto it = tree.cbegin(); it != tree.cend(); ++it)
            QVERIFY(setModificationTime(source.filePath(it.key()), modTime));
        const QString error = runArchiver(program, arguments, source.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QTemporaryDir directory;
        QVERIFY(extract(archivePath, directory));
        // Building the tree again works because randomBytes restarts from its seed.
        QCOMPARE(readTree(directory.path()), modTree());
        QCOMPARE(QFileInfo(directory.filePath("data/textures/stone.dds")).lastModified(), modTime);
        // Creating stone.dds inside data/textures/ changes that directory's time, so this check
        // passes only if the extractor sets directory times after their contents are written.
        QCOMPARE(QFileInfo(directory.filePath("data/textures/")).lastModified(), modTime);
        // A well-formed archive of any format must produce no line at all, not even a warning.
        QCOMPARE(lines, QStringList());
        QCOMPARE(statusLine(), startLine);
    }

    void emptyArchives_data()
    {
        QTest::addColumn<QString>("format");

        // An empty format selects a zero-byte file rather than an archive with no entries; either
        // must extract to nothing without any report.
        QTest::newRow("zero-byte file") << QString();
        QTest::newRow("tar") << "pax";
        QTest::newRow("zip") << "zip";
        QTest::newRow("7z") << "7zip";
    }

    void emptyArchives()
    {
        QFETCH(QString, format);
        const QString path = archives.filePath(QStringLiteral("empty"));
        QFile::remove(path);
        if (format.isEmpty())
            QVERIFY(writeFile(path, QByteArray()));
        else
            QCOMPARE(writeTestArchive(path, format, QString(), TestEntries()), QString());

        QTemporaryDir directory;
        QVERIFY(extract(path, directory));
        QCOMPARE(readTree(directory.path()), Tree());
        QCOMPARE(statusLine(), startLine);
    }

    void entriesWithoutData_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("hideEndRecord");

        QTest::newRow("zero-length file in tar") << "pax" << false;
        QTest::newRow("zero-length file in zip") << "zip" << false;
        QTest::newRow("zero-length file in 7z") << "7zip" << false;
        // Without its end record a zip is read from the front, where an entry written as a stream
        // states no size.
        QTest::newRow("sizes unstated in a streamed zip") << "zip" << true;
    }

    void entriesWithoutData()
    {
        QFETCH(QString, format);
        QFETCH(bool, hideEndRecord);
        const QString path = archives.filePath(QStringLiteral("sizes"));
        QFile::remove(path);
        const QByteArray large = randomBytes(50000);
        QCOMPARE(writeTestArchive(path, format, QString(),
                                  {TestEntry::file("empty.txt"),
                                   hideEndRecord ? TestEntry::streamedFile("data/large.bin", large)
                                                 : TestEntry::file("data/large.bin", large),
                                   TestEntry::file("data/empty.ini")}),
                 QString());
        if (hideEndRecord) {
            QByteArray zip = readFile(path);
            // lastIndexOf picks the record at the end of the file, not a chance match in the
            // random data. Replacing its first byte hides the record, and requiring a position
            // above 0 checks that one was found.
            const int endRecord = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
            QVERIFY(endRecord > 0);
            zip[endRecord] = 'X';
            QVERIFY(writeFile(path, zip));
        }

        QTemporaryDir directory;
        // On failure, the reported lines are shown to explain why.
        QVERIFY2(extract(path, directory), qPrintable(lines.join('\n')));
        QCOMPARE(readTree(directory.path()),
                 (Tree {{QStringLiteral("empty.txt"), QByteArray()},
                        {QStringLiteral("data/"), QByteArray()},
                        {QStringLiteral("data/large.bin"), large},
                        {QStringLiteral("data/empty.ini"), QByteArray()}}));
        QCOMPARE(statusLine(), startLine);
    }

    void headerWarningsGoOn()
    {
        QByteArray zip = storedZip({{QStringLiteral("first.txt"), "first"},
                                    {QStringLiteral("second.txt"), "second"},
                                    {QStringLiteral("third.txt"), "third"}});
        // Both central records must exist before their fields are rewritten below.
        QVERIFY(!zip.isEmpty() && centralRecord(zip, 1));
        // Only the central directory is changed; the local headers keep the correct values.
        // "second" is 6 bytes, which gives the "6 in local header" in the expected warning.
        qToLittleEndian<quint32>(0x12345678, centralRecord(zip, 0) + centralCrc);
        qToLittleEndian<quint32>(999, centralRecord(zip, 1) + centralCompressedSize);
        const QString path = archives.filePath(QStringLiteral("warnings.zip"));
        QVERIFY(writeFile(path, zip));

        QTemporaryDir directory;
        // Both mismatches are only warnings: all three files are still extracted with their real
        // data, and the last warning becomes the status line.
        QVERIFY(extract(path, directory));
        QCOMPARE(readTree(directory.path()),
                 (Tree {{QStringLiteral("first.txt"), "first"},
                        {QStringLiteral("second.txt"), "second"},
                        {QStringLiteral("third.txt"), "third"}}));
        QCOMPARE(lines,
                 (QStringList {QStringLiteral("WARN: Inconsistent CRC32 values"),
                               QStringLiteral("WARN: Inconsistent compressed size: 999 in central "
                                              "directory, 6 in local header")}));
        QCOMPARE(statusLine(), lines.last());
    }

    void dataChecksumErrorFails()
    {
        QByteArray zip = storedZip({{QStringLiteral("damaged.txt"), "Kavra data"},
                                    {QStringLiteral("later.txt"), "later"}});
        QVERIFY(!zip.isEmpty());
        // The archive is stored, so this byte is the literal 'K' of "Kavra data". Changing it
        // breaks only the data's CRC and leaves the headers intact.
        zip[localDataOffset(zip, 0)] = 'k';
        const QString path = archives.filePath(QStringLiteral("checksum.zip"));
        QVERIFY(writeFile(path, zip));

        QTemporaryDir directory;
        QVERIFY(!extract(path, directory));
        QVERIFY2(statusLine().startsWith(QStringLiteral("WARN: ZIP bad CRC")),
                 qPrintable(statusLine()));
        // A data checksum error stops the extraction, so the entry after the damaged one is never
        // written.
        QVERIFY(!QFile::exists(directory.filePath(QStringLiteral("later.txt"))));
    }

    void damagedArchives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("extracted");
        QTest::addColumn<QString>("expectedLine");
        QTest::addColumn<Tree>("expectedTree");

        const QString path = archives.filePath(QStringLiteral("source"));
        // Reuses one path for each archive it builds. A writer error is only printed, and whatever
        // bytes exist are returned.
        const auto archiveOf = [&path](const QString &format, const TestEntries &entries) {
            QFile::remove(path);
            const QString error = writeTestArchive(path, format, QString(), entries);
            if (!error.isEmpty())
                qWarning().noquote() << error;
            return readFile(path);
        };

        QTest::newRow("not an archive") << QByteArray("This is a text file, not a mod archive.\n")
                                        << false << "ERROR: Unrecognized archive format" << Tree();

        const QByteArray sevenZip = archiveOf(QStringLiteral("7zip"),
                                              {TestEntry::file("first.txt", randomBytes(30000)),
                                               TestEntry::file("second.txt", randomBytes(30000))});
        // Half of the 7z is kept. The expected line is the extractor's own text, because
        // libarchive gives none for this failure.
        QTest::newRow("truncated 7z, no error text from libarchive")
            << sevenZip.left(sevenZip.size() / 2) << false << "ERROR: Failed to read the next entry"
            << Tree();

        // The reader cannot use the second header and reports a retry twice; it finds the third.
        QByteArray tar = archiveOf(QStringLiteral("ustar"),
                                   {TestEntry::file("first.txt", "first"),
                                    TestEntry::file("second.txt", "second"),
                                    TestEntry::file("third.txt", "third")});
        // first.txt has a 512-byte header and one padded 512-byte data block, so the second header
        // starts at 1024. Changing its first name byte invalidates the header checksum.
        const int secondHeader = 2 * 512;
        tar[secondHeader] = 'S';
        // The damaged header is reported twice, joined by '|' in damagedArchives, and the
        // extraction still succeeds with the files on either side of it.
        QTest::newRow("tar header with a bad checksum")
            << tar << true << "ERROR: Damaged tar archive|ERROR: Damaged tar archive"
            << Tree {{QStringLiteral("first.txt"), "first"},
                     {QStringLiteral("third.txt"), "third"}};
    }

    void damagedArchives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, extracted);
        QFETCH(QString, expectedLine);
        QFETCH(Tree, expectedTree);
        const QString path = archives.filePath(QStringLiteral("damaged"));
        QVERIFY(writeFile(path, bytes));

        QTemporaryDir directory;
        QCOMPARE(extract(path, directory), extracted);
        // All lines are joined, so both the count and the order of the reported errors are
        // checked.
        QCOMPARE(lines.join('|'), expectedLine);
        QCOMPARE(readTree(directory.path()), expectedTree);
    }

    // Every row ends with an ordinary file, which must be extracted: a refusal does not stop the
    // extraction. Outside the extraction directory lie a sentinel file and directory, and the
    // working directory is theirs, where a hard link's plain target would be looked up.
    void escapes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<TestEntries>("entries");
        QTest::addColumn<QString>("expectedLine");
        QTest::addColumn<Tree>("expectedTree");

        // The sandbox path in the encoded form that the entries' names and link targets take.
        const QByteArray outside = QFile::encodeName(sandbox.path());
        const Tree afterOnly {{QStringLiteral("after.txt"), "after"}};
        const auto withAfter = [&afterOnly](Tree tree) {
            tree.insert(afterOnly.firstKey(), afterOnly.first());
            return tree;
        };
        // These expected lines are prefixes, since escapes only checks startsWith. "ERROR:
        // Hard-link target '" and throughLink therefore match lines whose endings vary.
        const QString dotDot = QStringLiteral("ERROR: Path contains '..'");
        const QString throughLink = QStringLiteral("ERROR: Cannot extract through symlink ");
        // readTree shows a symbolic link as "-> " followed by its target, which is how the
        // expected trees state that a link was written but never followed.
        const QByteArray linkToDirectory = "-> " + outside + "/dir";
        const QByteArray linkToVictim = "-> " + outside + "/victim";

        struct Case
        {
            const char *name;
            QStringList formats;
            TestEntries entries;
            QString expectedLine;
            Tree expectedTree;
        };
        const QStringList all {QStringLiteral("pax"), QStringLiteral("zip"),
                               QStringLiteral("7zip")};
        const QStringList tarOnly {QStringLiteral("pax")};
        // Each case runs once for each of its formats. tarOnly limits hard links and a directory
        // followed by a same-named link to the pax tar format.
        const QList<Case> cases {
            {"dot-dot name", all, {TestEntry::file("../victim", "evil")}, dotDot, afterOnly},
            {"dot-dot inside a name",
             all,
             {TestEntry::file("a/../../victim", "evil")},
             dotDot,
             afterOnly},
            {"absolute name",
             all,
             {TestEntry::file(outside + "/victim", "evil")},
             "ERROR: Path is absolute: " + sandbox.filePath("victim"),
             afterOnly},
            {"drive letter",
             all,
             {TestEntry::file("C:/victim", "evil")},
             "ERROR: Path is absolute: C:/victim",
             afterOnly},
            // libarchive's zip reader turns backslashes into separators.
            {"backslash dot-dot",
             {QStringLiteral("zip")},
             {TestEntry::file("..\\victim", "evil")},
             dotDot,
             afterOnly},
            {"empty name",
             {QStringLiteral("pax"), QStringLiteral("7zip")},
             {TestEntry::file("", "evil")},
             "ERROR: Path names no file: ",
             afterOnly},
            {"name of the directory itself",
             all,
             {TestEntry::file(".", "evil")},
             "ERROR: Path names no file: .",
             afterOnly},
            // The game would read these as our own folder and as a stream of the program.
            {"short name of a folder",
             all,
             {TestEntry::file("KAVRA-~1/record.json", "evil")},
             "ERROR: Path is not a plain file name on Windows: KAVRA-~1/record.json",
             afterOnly},
            {"stream of a file",
             all,
             {TestEntry::file("Velmora.exe:hidden", "evil")},
             "ERROR: Path is not a plain file name on Windows: Velmora.exe:hidden",
             afterOnly},
            {"hard link carrying data for an outside target",
             tarOnly,
             {TestEntry::hardLink("h", "../victim", "evil")},
             dotDot,
             afterOnly},
            {"hard link to a file outside",
             tarOnly,
             {TestEntry::hardLink("h", "../victim")},
             dotDot,
             afterOnly},
            {"hard link to an absolute path",
             tarOnly,
             {TestEntry::hardLink("h", outside + "/victim")},
             "ERROR: Hard-link target is absolute: " + sandbox.filePath("victim"),
             afterOnly},
            {"hard link with a plain relative target",
             tarOnly,
             {TestEntry::hardLink("h", "victim", "evil")},
             "ERROR: Hard-link target '",
             afterOnly},
            {"symbolic link to outside, then a file through it",
             all,
             {TestEntry::symbolicLink("s", outside + "/dir"), TestEntry::file("s/victim", "evil")},
             throughLink,
             withAfter({{QStringLiteral("s"), linkToDirectory}})},
            {"relative symbolic link to outside, then a file through it",
             all,
             {TestEntry::symbolicLink("s", "../dir"), TestEntry::file("s/victim", "evil")},
             throughLink,
             withAfter({{QStringLiteral("s"), linkToDirectory}})},
            {"file over a symbolic link to outside",
             all,
             {TestEntry::symbolicLink("f", outside + "/victim"), TestEntry::file("f", "new")},
             startLine,
             withAfter({{QStringLiteral("f"), "new"}})},
            {"hard link carrying data to a symbolic link to outside",
             tarOnly,
             {TestEntry::symbolicLink("s", outside + "/victim"),
              TestEntry::hardLink("h", "s", "evil")},
             startLine,
             withAfter({{QStringLiteral("s"), linkToVictim}, {QStringLiteral("h"), linkToVictim}})},
            {"directory, then a symbolic link to outside in its place",
             tarOnly,
             {TestEntry::directory("d"), TestEntry::symbolicLink("d", outside + "/dir")},
             startLine,
             withAfter({{QStringLiteral("d"), linkToDirectory}})},
        };
        // Every row gets after.txt appended and is named "<case> in <format>".
        for (const Case &c : cases) {
            for (const QString &format : c.formats) {
                TestEntries entries = c.entries;
                entries << TestEntry::file("after.txt", "after");
                QTest::addRow("%s in %s", c.name, qPrintable(format))
                    << format << entries << c.expectedLine << c.expectedTree;
            }
        }
    }

    void escapes()
    {
        QFETCH(QString, format);
        QFETCH(TestEntries, entries);
        QFETCH(QString, expectedLine);
        QFETCH(Tree, expectedTree);
        const QString path = archives.filePath(QStringLiteral("escape"));
        QFile::remove(path);
        QCOMPARE(writeTestArchive(path, format, QString(), entries), QString());

        // With the sandbox as working directory, a hard link's plain relative target "victim"
        // would resolve to the sentinel file.
        const WorkingDirectory workingDirectory(sandbox.path());
        QTemporaryDir directory(sandbox.filePath(QStringLiteral("extract-XXXXXX")));
        const QString extraction = QFileInfo(directory.path()).fileName();
        // Generic, so the same filter works on both the Tree and the map of times. It drops the
        // extraction directory and everything under it; erase returns the next iterator.
        const auto outside = [&extraction](auto map) {
            for (auto it = map.begin(); it != map.end();) {
                const bool inside = it.key() == extraction || it.key().startsWith(extraction + '/');
                it = inside ? map.erase(it) : std::next(it);
            }
            return map;
        };
        const auto outsideTree = [&] { return outside(readTree(sandbox.path())); };
        const auto outsideTimes = [&] { return outside(modificationTimes(sandbox.path())); };
        // Snapshots the outside contents and times, so even rewriting a file with identical bytes,
        // or touching it, would be caught.
        const Tree treeBefore = outsideTree();
        const QMap<QString, qint64> timesBefore = outsideTimes();

        // A refused entry must not make the extraction fail: extract must still return true.
        QVERIFY(extract(path, directory));
        QVERIFY2(statusLine().startsWith(expectedLine), qPrintable(statusLine()));
        QCOMPARE(readTree(directory.path()), expectedTree);
        QCOMPARE(outsideTree(), treeBefore);
        QCOMPARE(outsideTimes(), timesBefore);
    }

    // The writer takes narrow names, converted through the locale from a wide one: in the C
    // locale that fails for these. (There the 7z reader gives no name for them at all.)
    void nonAsciiNames_data()
    {
        QTest::addColumn<QString>("format");

        QTest::newRow("tar") << "pax";
        QTest::newRow("zip") << "zip";
    }

    void nonAsciiNames()
    {
        QFETCH(QString, format);
        const QString path = archives.filePath(QStringLiteral("names"));
        QFile::remove(path);
        QCOMPARE(writeTestArchive(path, format, QString(),
                                  {TestEntry::file("Ünïcode/ファイル.txt", "text")}),
                 QString());

        QTemporaryDir directory;
        QVERIFY(extract(path, directory));
        QCOMPARE(statusLine(), startLine);
        // The archive carries no directory entry for "Ünïcode/", so the extractor must create the
        // parent itself.
        QCOMPARE(readTree(directory.path()),
                 (Tree {{QStringLiteral("Ünïcode/"), QByteArray()},
                        {QStringLiteral("Ünïcode/ファイル.txt"), "text"}}));
    }

    void hardLinkInsideTheArchive()
    {
        const QString path = archives.filePath(QStringLiteral("hard-link.tar"));
        QFile::remove(path);
        QCOMPARE(writeTestArchive(path, QStringLiteral("pax"), QString(),
                                  {TestEntry::file("data/original.txt", "shared"),
                                   TestEntry::hardLink("data/linked.txt", "data/original.txt")}),
                 QString());

        QTemporaryDir directory;
        QVERIFY(extract(path, directory));
        QCOMPARE(statusLine(), startLine);
        QCOMPARE(readFile(directory.filePath(QStringLiteral("data/linked.txt"))), "shared");
        // A link count of 2 shows that linked.txt is a real hard link to original.txt, not a copy
        // of its content.
        QCOMPARE(std::filesystem::hard_link_count(
                     QFile::encodeName(directory.filePath(QStringLiteral("data/linked.txt")))
                         .constData()),
                 std::uintmax_t(2));
    }

    // The writer's symbolic-link check covers the whole path, the temporary directory's too.
    void directoryReachedThroughALink()
    {
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkdir(QStringLiteral("real")));
        QVERIFY(QFile::link(base.filePath(QStringLiteral("real")),
                            base.filePath(QStringLiteral("link"))));
        const QString path = archives.filePath(QStringLiteral("through-link.zip"));
        QFile::remove(path);
        QCOMPARE(writeTestArchive(path, QStringLiteral("zip"), QString(),
                                  {TestEntry::file("data/file.txt", "content")}),
                 QString());

        // The extraction directory's path runs through base/link, a symbolic link. The test
        // requires success with no line, so a link above the extraction directory is not refused.
        QTemporaryDir directory(base.filePath(QStringLiteral("link/extract-XXXXXX")));
        QVERIFY(directory.isValid());
        QVERIFY(extract(path, directory));
        QCOMPARE(statusLine(), startLine);
        QCOMPARE(readTree(directory.path()),
                 (Tree {{QStringLiteral("data/"), QByteArray()},
                        {QStringLiteral("data/file.txt"), "content"}}));
    }

    // The extraction step checks the directory first; if it ever did not, nothing is written.
    void directoryThatWasNotCreated()
    {
        const QString path = archives.filePath(QStringLiteral("no-directory.tar"));
        QFile::remove(path);
        QCOMPARE(writeTestArchive(path, QStringLiteral("pax"), QString(),
                                  {TestEntry::file("file.txt", "content"),
                                   TestEntry::hardLink("link.txt", "file.txt")}),
                 QString());
        const WorkingDirectory workingDirectory(sandbox.path());
        const Tree before = readTree(sandbox.path());

        // The parent does not exist, so the QTemporaryDir is invalid and its path is empty.
        // extract is thus handed an empty directory.
        QTemporaryDir directory(sandbox.filePath(QStringLiteral("missing/extract-XXXXXX")));
        QVERIFY(!directory.isValid());
        QVERIFY(extract(path, directory));
        // The empty path is refused with this line, yet extract still returns true.
        QCOMPARE(statusLine(), QStringLiteral("ERROR: Invalid empty pathname"));
        // With the sandbox as working directory, any write made relative to it would show up here,
        // and "/file.txt" would show a write made at the filesystem root. The hard link covers
        // link entries as well.
        QCOMPARE(readTree(sandbox.path()), before);
        QVERIFY(!QFile::exists(QStringLiteral("/file.txt")));
    }

    void readerThatCannotOpen()
    {
        const QString path = archives.filePath(QStringLiteral("write-only"));
        QFile file(path);
        // Write-only, so the descriptor cannot be read from. extractArchiveInto is called directly
        // because extract would open the file read-only.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QTemporaryDir directory;
        QVERIFY(!extractArchiveInto(file.handle(), directory.path(),
                                    [this](const QString &line) { lines.append(line); }));
        // The descriptor's number varies, so it is matched with a pattern.
        QVERIFY2(QRegularExpression(QStringLiteral("^ERROR: Error reading fd \\d+$"))
                     .match(statusLine())
                     .hasMatch(),
                 qPrintable(statusLine()));
    }
};

VODAVI_CORE_TEST_MAIN(ExtractionTest)
#include "tst_extraction.moc"
