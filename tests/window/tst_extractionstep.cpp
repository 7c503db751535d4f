/*
 * Tests two of the window's archive steps on real files: extractArchive on a download that is or
 * is not a zip, and copyEntryData on a tar entry whose data is cut short. One window, started in
 * initTestCase, serves every test, and cleanupTestCase fails the run if the responder saw a box
 * that nobody expected. Each case checks both the returned result and the status line the window
 * leaves behind.
 */
#include "ModalResponder.h"
#include "TestArchive.h"
#include "TestMain.h"
#include "TestTree.h"
#include "TestWindow.h"
#include "base/archive/ArchiveHandles.h"
#include "window/KavraVodavi.h"

#include <QStatusBar>
#include <QTemporaryDir>

// The window's extraction calls: each problem of the library's extraction becomes the status
// line, and the result passes through unchanged.
class ExtractionStepTest : public QObject
{
    Q_OBJECT

private:
    QString statusLine() const { return window->statusBar()->currentMessage(); }

    TestGameDirectory game;
    ModalResponder responder;
    std::unique_ptr<KavraVodavi> window;
    // Holds the test archives and the download file for the whole run.
    QTemporaryDir archives;

private slots:
    void initTestCase() { window = startReadyTestWindow(responder, game); }

    void cleanupTestCase()
    {
        // Lists the boxes that no expectation answered, one per line.
        QVERIFY2(responder.unexpected().isEmpty(), qPrintable(responder.unexpected().join('\n')));
    }

    void extractArchive_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("extracted");
        QTest::addColumn<QString>("expectedLine");
        QTest::addColumn<Tree>("expectedTree");

        const QString zipPath = archives.filePath(QStringLiteral("mod.zip"));
        // An empty result means the archive was written.
        QCOMPARE(writeTestArchive(zipPath, QStringLiteral("zip"), QString(),
                                  {TestEntry::file("data/readme.txt", "Kavra")}),
                 QString());
        QFile zip(zipPath);
        QVERIFY(zip.open(QIODevice::ReadOnly));

        // A successful extraction leaves the line set before the call untouched, and the tree
        // lists the directory entry data/ as well as the file.
        QTest::newRow("archive") << zip.readAll() << true << QStringLiteral("Extracting...")
                                 << Tree {{QStringLiteral("data/"), QByteArray()},
                                          {QStringLiteral("data/readme.txt"), "Kavra"}};
        QTest::newRow("not an archive")
            << QByteArray(4096, 'k') << false
            << QStringLiteral("ERROR: Unrecognized archive format") << Tree();
    }

    void extractArchive()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, extracted);
        QFETCH(QString, expectedLine);
        QFETCH(Tree, expectedTree);
        QFile file(archives.filePath(QStringLiteral("download")));
        // Truncate, so a longer earlier row leaves no tail behind.
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
        // Rewound so that the window reads from the first byte.
        QVERIFY(file.seek(0));
        // Set beforehand, so a row that expects this line back shows that the call left it alone.
        window->statusBar()->showMessage(QStringLiteral("Extracting..."));

        // A fresh directory for each row; an empty tree is expected when extraction fails.
        const QTemporaryDir directory;
        QCOMPARE(window->extractArchive(&file, directory), extracted);
        QCOMPARE(statusLine(), expectedLine);
        QCOMPARE(readTree(directory.path()), expectedTree);
    }

    // A tar cut short inside an entry's data: the reader's failure is the status line and the
    // result of the copy.
    void copyEntryDataReportsTheReader()
    {
        const QString path = archives.filePath(QStringLiteral("cut.tar"));
        QCOMPARE(writeTestArchive(path, QStringLiteral("pax"), QString(),
                                  {TestEntry::file("large.bin", QByteArray(100000, 'k'))}),
                 QString());
        QFile tar(path);
        QVERIFY(tar.open(QIODevice::ReadWrite));
        // Cut to 50000 of about 100000 bytes: the header still reads, but the entry's data ends
        // early.
        QVERIFY(tar.resize(50000));

        const QTemporaryDir directory;
        const ArchiveReader reader = newArchiveReader();
        const ArchiveWriter writer = newDiskWriter();
        // 10240 is the block size handed to libarchive for reading.
        QCOMPARE(archive_read_open_fd(reader.get(), tar.handle(), 10240), ARCHIVE_OK);
        archive_entry *entry = nullptr;
        QCOMPARE(archive_read_next_header(reader.get(), &entry), ARCHIVE_OK);
        // Points the entry into the temporary directory before the writer creates it.
        archive_entry_set_pathname(entry, QFile::encodeName(directory.filePath("large.bin")));
        QCOMPARE(archive_write_header(writer.get(), entry), ARCHIVE_OK);

        // The reader's fatal result is passed straight back, and its message starts the status
        // line.
        QCOMPARE(window->copyEntryData(reader.get(), writer.get()), ARCHIVE_FATAL);
        QVERIFY2(statusLine().startsWith(QStringLiteral("ERROR: Truncated tar archive")),
                 qPrintable(statusLine()));
    }
};

VODAVI_TEST_MAIN(ExtractionStepTest)
#include "tst_extractionstep.moc"
