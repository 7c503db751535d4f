/*
 * Tests checkPatcherImports, which reads the import and delay-load tables of a PE image and
 * decides whether each library named is a system library. Rows use prebuilt fixture libraries from
 * the test data, and tiny 32-bit images built in memory by imageWith. Some of those images are
 * then corrupted with withUInt32 or withUInt16 at known offsets. For OtherLibrary the reason must
 * be exactly the name found; for the other verdicts it need only contain the expected text.
 */
#include "LittleEndianBytes.h"
#include "TestData.h"
#include "TestMain.h"
#include "base/trust/PatcherImports.h"

#include <QFile>
#include <QtEndian>

namespace {

// A 32-bit PE image as small as it can be written by hand: the headers, then one section at the
// relative address 0x1000 (file offset 0x200) with the import descriptors and their entry of zeros,
// the delay-load descriptors and theirs, then the names.
constexpr int optionalHeader = 0x58;
// The data directories start 96 bytes into a PE32 optional header, 8 bytes each; the import table
// is entry 1 and the delay-load table entry 13.
constexpr int importEntry = optionalHeader + 96 + 8;
constexpr int delayLoadEntry = optionalHeader + 96 + 13 * 8;
// The section table follows the 224-byte optional header that imageWith declares.
constexpr int sectionTable = optionalHeader + 224;
// The one section's bytes start at file offset 0x200, right after the zero-padded headers, and are
// mapped at relative address 0x1000.
constexpr int sectionOffset = 0x200;
constexpr quint32 sectionAddress = 0x1000;
// An import descriptor takes 20 bytes and a delay-load descriptor 32; each table ends with one
// descriptor of zeros.
constexpr int importDescriptorSize = 20;
constexpr int delayDescriptorSize = 32;

// Library names for the import table and the delay-load table, in the order they are written.
struct Tables
{
    QList<QByteArray> imports;
    QList<QByteArray> delayed;
    // The first bit: the delay-load descriptor's addresses are relative.
    quint32 delayAttributes = 1;
};

QByteArray imageWith(const Tables &tables)
{
    // Import descriptors come first, with their terminator. For example, two imports take 3 × 20 =
    // 60 bytes, so delay-load descriptors start at 60; with one delayed name, the names start at
    // 60 + 2 × 32 = 124.
    const int delayStart = (tables.imports.size() + 1) * importDescriptorSize;
    const int namesStart = delayStart + (tables.delayed.size() + 1) * delayDescriptorSize;
    // The section starts as zeros, so each terminator and every field left unset already reads as
    // zero.
    QByteArray section(namesStart, '\0');
    // Each name is appended after the previous one with its terminating zero; its address is the
    // section address plus the offset where it lands.
    const auto addName = [&section](const QByteArray &name) {
        const quint32 address = sectionAddress + quint32(section.size());
        section += name + '\0';
        return address;
    };
    for (int i = 0; i < tables.imports.size(); ++i) {
        // Offset 12 of an import descriptor holds the address of the library's name.
        setUInt32(section, i * importDescriptorSize + 12, addName(tables.imports.at(i)));
        setUInt32(section, i * importDescriptorSize + 16, sectionAddress); // FirstThunk
    }
    for (int i = 0; i < tables.delayed.size(); ++i) {
        const int descriptor = delayStart + i * delayDescriptorSize;
        // Offset 0 holds the attributes and offset 4 the name's address; the row for the old form
        // passes 0 as the attributes.
        setUInt32(section, descriptor, tables.delayAttributes);
        setUInt32(section, descriptor + 4, addName(tables.delayed.at(i)));
    }

    QByteArray image(sectionOffset, '\0');
    image.replace(0, 2, "MZ");
    // 0x3C holds the offset of the PE signature, here 0x40, and the file header follows it at
    // 0x44.
    setUInt32(image, 0x3C, 0x40);
    image.replace(0x40, 4, QByteArray("PE\0\0", 4));
    setUInt16(image, 0x44, 0x14C); // i386
    setUInt16(image, 0x46, 1); // one section
    setUInt16(image, 0x54, 224); // the optional header's size
    setUInt16(image, optionalHeader, 0x10B); // PE32
    // Sixteen data directories are declared, so both entry 1 and entry 13 exist.
    setUInt32(image, optionalHeader + 92, 16); // data directories
    // A table left empty keeps a zero directory entry, which reads as no table at all.
    if (!tables.imports.isEmpty())
        setUInt32(image, importEntry, sectionAddress);
    if (!tables.delayed.isEmpty())
        setUInt32(image, delayLoadEntry, sectionAddress + quint32(delayStart));
    image.replace(sectionTable, 6, ".idata");
    // Virtual size and raw size are both the section's length, so every address inside it maps one
    // to one onto the file.
    setUInt32(image, sectionTable + 8, quint32(section.size()));
    setUInt32(image, sectionTable + 12, sectionAddress);
    setUInt32(image, sectionTable + 16, quint32(section.size()));
    setUInt32(image, sectionTable + 20, sectionOffset);
    // The result is the 0x200-byte header area followed directly by the section.
    return image + section;
}

// A fixture that cannot be read ends the whole run through qFatal.
QByteArray fixture(const QString &name)
{
    QFile file(testDataPath(name + QStringLiteral(".dll")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

} // namespace

// Declaring the enum as a metatype lets it be a column in QTest data.
Q_DECLARE_METATYPE(PatcherImports)

class PatcherImportsTest : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<PatcherImports>("verdict");
        // The library named, or what the reason must say.
        QTest::addColumn<QString>("reason");

        const auto system = PatcherImports::SystemLibrariesOnly;
        const auto other = PatcherImports::OtherLibrary;
        const auto unreadable = PatcherImports::Unreadable;
        QTest::newRow("mingw-w64's patcher: KERNEL32.dll, msvcrt.dll")
            << fixture(QStringLiteral("patcher_writes_file_mod")) << system << QString();
        QTest::newRow("mingw-w64's patcher importing its companion")
            << fixture(QStringLiteral("patcher_needs_companion_mod")) << other
            << QStringLiteral("patcher_companion.dll");
        QTest::newRow("64-bit library without imports")
            << fixture(QStringLiteral("signercheck-first64-mod-sha256")) << system << QString();
        QTest::newRow("system libraries in any case, delay-loaded too")
            << imageWith({{"KERNEL32.DLL", "User32.dll"}, {"VERSION.dll"}}) << system << QString();
        QTest::newRow("the Universal CRT and its API sets")
            << imageWith({{"api-ms-win-crt-runtime-l1-1-0.dll", "ucrtbase.dll"}, {}}) << system
            << QString();
        QTest::newRow("Visual C++'s runtime is not Windows'")
            << imageWith({{"kernel32.dll", "VCRUNTIME140.dll"}, {}}) << other
            << QStringLiteral("VCRUNTIME140.dll");
        QTest::newRow("delay-loaded library of its own")
            << imageWith({{"kernel32.dll"}, {"kernel32.dll", "companion.dll"}}) << other
            << QStringLiteral("companion.dll");
        QTest::newRow("a system library's name with a folder")
            << imageWith({{"..\\system32\\kernel32.dll"}, {}}) << other
            << QStringLiteral("..\\system32\\kernel32.dll");
        QTest::newRow("an API set's prefix with a folder")
            << imageWith({{"api-ms-win-crt-..\\patch.dll"}, {}}) << other
            << QStringLiteral("api-ms-win-crt-..\\patch.dll");
        QTest::newRow("a letter outside ASCII") << imageWith({{"\xCB"
                                                               "ernel32.dll"},
                                                              {}})
                                                << other << QStringLiteral("\u00CBernel32.dll");
        // The braces fill imports, delayed and delayAttributes in turn: no imports, one
        // delay-loaded kernel32.dll, attributes 0.
        QTest::newRow("delay-load entries of the old form")
            << imageWith({{}, {"kernel32.dll"}, 0}) << unreadable
            << QStringLiteral("the delay-load table has entries of the old form");
        QTest::newRow("an import table outside the sections")
            << withUInt32(imageWith({{"kernel32.dll"}, {}}), importEntry, 0x9000) << unreadable
            << QStringLiteral("the import table lies outside the file's sections");
        // Moving the raw data offset to 0x10000 puts the section's bytes past the end of the file,
        // so even a valid address has nothing behind it.
        QTest::newRow("a section whose raw data lies past the end of the file")
            << withUInt32(imageWith({{"kernel32.dll"}, {}}), sectionTable + 20, 0x10000)
            << unreadable << QStringLiteral("the import table lies outside the file's sections");
        // Offset 0x46 is the section count in the file header.
        QTest::newRow("more sections than the loader takes")
            << withUInt16(imageWith({{"kernel32.dll"}, {}}), 0x46, 97) << unreadable
            << QStringLiteral("the file has 97 sections");
        // Zeroes the name address of the second descriptor, entry 1.
        QTest::newRow("an import entry without a name")
            << withUInt32(imageWith({{"kernel32.dll", "user32.dll"}, {}}),
                          sectionOffset + importDescriptorSize + 12, 0)
            << unreadable << QStringLiteral("entry 1 of the import table names no library");
        // Dropping the last byte removes the final name's terminating zero; the only name there is
        // kernel32.dll, entry 0.
        QTest::newRow("a name that runs to the end of the file")
            << imageWith({{"kernel32.dll"}, {}}).chopped(1) << unreadable
            << QStringLiteral("entry 0 of the import table names no library");
        QTest::newRow("no PE file")
            << QByteArray("MZ") << unreadable << QStringLiteral("no PE signature");
    }

    void verdict()
    {
        QFETCH(QByteArray, image);
        QFETCH(PatcherImports, verdict);
        QFETCH(QString, reason);

        QString why;
        const PatcherImports found = checkPatcherImports(
            ByteRange(reinterpret_cast<const unsigned char *>(image.constData()),
                      std::size_t(image.size())),
            &why);
        // why is printed when the verdict differs, to show what the check found.
        QVERIFY2(found == verdict, qPrintable(why));
        // Only OtherLibrary's reason is a bare library name and is compared in full; the other
        // verdicts' reasons carry wording around the expected text.
        if (verdict == PatcherImports::OtherLibrary)
            QCOMPARE(why, reason);
        else
            QVERIFY2(why.contains(reason), qPrintable(why));
    }
};

VODAVI_CORE_TEST_MAIN(PatcherImportsTest)
#include "tst_patcherimports.moc"
