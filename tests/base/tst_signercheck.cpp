/*
 * Checks the function that decides whether a Windows DLL is signed by a pinned certificate. Each
 * row gives it either a built fixture or a copy edited in one place, then asserts both the verdict
 * and the single debug line the check writes. The anonymous-namespace helpers find PE and
 * WIN_CERTIFICATE fields so that each edit hits exactly one structure. verdict_data writes the
 * edited copies into a temporary directory owned by the test object, so they must outlive it.
 * verdict then runs each row with a message handler that collects debug output.
 */
#include "LittleEndianBytes.h"
#include "TestData.h"
#include "TestMain.h"
#include "base/trust/SignerCertificateCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Qt resource path of the certificate most rows pin; rows that need a different pinned certificate
// pass their own path.
const QString pinnedResource = QStringLiteral(":/Certificates/mod.cer");

// An unreadable file aborts the whole run through qFatal rather than failing one row, because a
// missing fixture means the test data itself is broken.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return file.readAll();
}

QString fixturePath(const QString &name)
{
    return testDataPath(name + QStringLiteral(".dll"));
}

QByteArray fixture(const QString &name)
{
    return readFile(fixturePath(name));
}

// Just enough of the 32-bit PE layout to aim the edits; the check has its own reader.
quint32 uint32At(const QByteArray &bytes, int offset)
{
    // There is no bounds check, so callers must pass an offset with four bytes behind it; the
    // intact fixtures these edits start from satisfy that.
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 uint16At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

int optionalHeader(const QByteArray &bytes)
{
    // Offset 0x3C holds the file offset of the "PE\0\0" signature; skipping its 4 bytes and the
    // 20-byte COFF header lands on the optional header, e.g. a signature at 0x80 gives 0x98.
    return int(uint32At(bytes, 0x3C)) + 24;
}

int checkSumField(const QByteArray &bytes)
{
    // CheckSum sits 64 bytes into the optional header.
    return optionalHeader(bytes) + 64;
}

int securityEntry(const QByteArray &bytes)
{
    // In the PE32 optional header the data directories start at byte 96 and are 8 bytes each; the
    // security directory is index 4, holding the table's file offset and then its size.
    return optionalHeader(bytes) + 96 + 4 * 8;
}

int certificateTable(const QByteArray &bytes)
{
    // For the security directory the first field is a file offset, not an RVA, so it indexes the
    // byte array directly.
    return int(uint32At(bytes, securityEntry(bytes)));
}

int sectionData(const QByteArray &bytes, const QByteArray &name)
{
    const int peHeader = int(uint32At(bytes, 0x3C));
    const int sectionCount = uint16At(bytes, peHeader + 6);
    // The section table follows the optional header, whose size is read from the COFF header at
    // signature + 20; the section count is read at signature + 6.
    const int sectionTable = optionalHeader(bytes) + uint16At(bytes, peHeader + 20);
    for (int i = 0; i < sectionCount; ++i) {
        const int header = sectionTable + i * 40;
        // Section names fill 8 bytes padded with NULs; requiring a NUL after the name keeps
        // ".data" from matching a longer name such as ".data1".
        if (bytes.mid(header, 8).startsWith(name + '\0'))
            return int(uint32At(bytes, header + 20));
    }
    // qFatal does not return, so a fixture without the section stops the run.
    qFatal("no section %s", name.constData());
}

QByteArray withBitFlipped(QByteArray bytes, int offset)
{
    // XOR with 0x10 changes exactly one bit, e.g. 0x41 becomes 0x51, so the length and every
    // structure stay intact and only the digest can notice.
    bytes[offset] = char(bytes.at(offset) ^ 0x10);
    return bytes;
}

// The whole certificate table of signed, put at the end of unsigned.
QByteArray withSignatureOf(QByteArray unsignedLibrary, const QByteArray &signedLibrary)
{
    // Takes everything from the signed library's table to its end, so the table is assumed to be
    // the last thing in that file.
    const QByteArray table = signedLibrary.mid(certificateTable(signedLibrary));
    // Points the unsigned library's security directory at its current end, where the table is
    // appended, and sets the table's length; the result is well formed and only the digest is
    // wrong.
    setUInt32(unsignedLibrary, securityEntry(unsignedLibrary), quint32(unsignedLibrary.size()));
    setUInt32(unsignedLibrary, securityEntry(unsignedLibrary) + 4, quint32(table.size()));
    return unsignedLibrary + table;
}

// Eight bytes added inside the WIN_CERTIFICATE, its length and the directory grown to match.
QByteArray withJunkInsideCertificate(QByteArray bytes)
{
    const int table = certificateTable(bytes);
    // The WIN_CERTIFICATE's dwLength grows by the 8 bytes appended below, as does the directory
    // size; the bytes fall inside the certificate because the table ends the file.
    setUInt32(bytes, table, uint32At(bytes, table) + 8);
    setUInt32(bytes, securityEntry(bytes) + 4, uint32At(bytes, securityEntry(bytes) + 4) + 8);
    return bytes + QByteArray(8, '\xAA');
}

QByteArray withJunkForSignedData(QByteArray bytes)
{
    // The PKCS #7 blob begins after the 8-byte WIN_CERTIFICATE header of length, revision and
    // type.
    const int signedData = certificateTable(bytes) + 8;
    // Overwrites the blob with as many 'J' bytes, so every length still matches and only the
    // content is wrong.
    bytes.replace(signedData, bytes.size() - signedData,
                  QByteArray(bytes.size() - signedData, 'J'));
    return bytes;
}

// Cleared before each row and filled by recordDebugLine while verdict runs the check.
QStringList debugLines;

void recordDebugLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Messages of other types are dropped, not passed on, while this handler is installed.
    if (type == QtDebugMsg)
        debugLines << message;
}

} // namespace

class SignerCheckTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by verdict_data still exist when verdict
    // reads each row.
    QTemporaryDir scratch;

    QString scratchFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = scratch.filePath(name);
        QFile file(path);
        // A short write also counts as failure, since a partial fixture would change what the
        // check sees.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void verdict_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("pinned");
        QTest::addColumn<bool>("trusted");
        // What the one debug line must say; empty when no line may be written.
        QTest::addColumn<QString>("logged");

        const QString trusted = QStringLiteral("is signed by the pinned certificate");
        const QString wrongSigner = QStringLiteral("is not the pinned certificate");
        const QString wrongDigest = QStringLiteral("the image digest does not match the file");
        const QString goodPath = fixturePath(QStringLiteral("signercheck-first-mod-sha256"));
        const QByteArray good = readFile(goodPath);
        const QByteArray twinSigned = fixture(QStringLiteral("signercheck-first-twin-sha256"));
        const QByteArray pinnedBytes = readFile(pinnedResource);
        const QByteArray twinBytes = readFile(testDataPath(QStringLiteral("twin.cer")));
        // The twin certificate must match the pinned one's size so that the byte replacement below
        // keeps every length in the file valid.
        QCOMPARE(twinBytes.size(), pinnedBytes.size());
        QVERIFY(twinSigned.contains(twinBytes));
        auto row = [](const char *name, const QString &library, const QString &pinned, bool verdict,
                      const QString &logged) {
            QTest::newRow(name) << library << pinned << verdict << logged;
        };
        // For rows whose fixture file has exactly the row's name.
        auto built = [&](const char *name, bool verdict, const QString &logged) {
            row(name, fixturePath(QString::fromLatin1(name)), pinnedResource, verdict, logged);
        };
        // For rows whose bytes are written to a scratch file named after the row.
        auto edited = [&](const char *name, const QByteArray &bytes, bool verdict,
                          const QString &logged) {
            row(name, scratchFile(QString::fromLatin1(name), bytes), pinnedResource, verdict,
                logged);
        };

        built("signercheck-first-mod-sha256", true, trusted);
        built("signercheck-first-mod-sha384", true, trusted);
        built("signercheck-first-mod-sha512", true, trusted);
        built("signercheck-first64-mod-sha256", true, trusted);
        // Checked against its own, long-expired certificate, so expiry alone does not make the
        // verdict false.
        row("signercheck-first-expired-sha256 (pinned long expired)",
            fixturePath(QStringLiteral("signercheck-first-expired-sha256")),
            testDataPath(QStringLiteral("expired.cer")), true, trusted);
        built("signercheck-first-other-sha256", false, wrongSigner);
        built("signercheck-first-twin-sha256", false, wrongSigner);
        built("signercheck-first-mod-sha1", false,
              QStringLiteral("digest algorithm sha1 is refused"));
        built("signercheck-first-mod-md5", false,
              QStringLiteral("digest algorithm md5 is refused"));
        built("signercheck-first", false, QStringLiteral("the file is not signed"));
        built("signercheck-first64", false, QStringLiteral("the file is not signed"));

        edited("bit flipped in code", withBitFlipped(good, sectionData(good, ".text") + 16), false,
               wrongDigest);
        edited("bit flipped in data", withBitFlipped(good, sectionData(good, ".data")), false,
               wrongDigest);
        // The verdict stays true because the Authenticode image digest leaves the CheckSum field
        // out.
        edited("CheckSum changed", withUInt32(good, checkSumField(good), 0x12345678), true,
               trusted);
        edited("signature moved onto another library",
               withSignatureOf(fixture(QStringLiteral("signercheck-second")), good), false,
               wrongDigest);
        // The embedded certificate now equals the pinned one byte for byte, but the signature was
        // made with the twin's key, so only verifying the signature catches it.
        edited("twin signature carrying the pinned certificate's bytes",
               QByteArray(twinSigned).replace(twinBytes, pinnedBytes), false,
               QStringLiteral("does not verify with the pinned certificate"));
        edited("bytes appended after the table", good + QByteArray(8, '\0'), false,
               QStringLiteral("data follows the certificate table"));
        edited("junk after the PKCS #7 data", withJunkInsideCertificate(good), false,
               QStringLiteral("bytes follow the PKCS #7 data"));
        edited("junk instead of the PKCS #7 data", withJunkForSignedData(good), false,
               QStringLiteral("the signature is not PKCS #7"));
        // The revision sits at table + 4 and the type at table + 6.
        edited("WIN_CERTIFICATE revision 1.0", withUInt16(good, certificateTable(good) + 4, 0x0100),
               false, QStringLiteral("unknown WIN_CERTIFICATE revision 0x0100"));
        edited("WIN_CERTIFICATE type X.509", withUInt16(good, certificateTable(good) + 6, 1), false,
               QStringLiteral("type 1 is not PKCS #7 SignedData"));
        edited("table pointing into the headers",
               withUInt32(good, securityEntry(good), quint32(optionalHeader(good))), false,
               QStringLiteral("the certificate table overlaps the PE headers"));
        // Cutting 100 bytes leaves the directory claiming more bytes than the file holds.
        edited("truncated inside the table", good.left(good.size() - 100), false,
               QStringLiteral("the certificate table lies beyond the end of the file"));
        // Keeps only the first 100 bytes of the optional header.
        edited("truncated inside the headers", good.left(optionalHeader(good) + 100), false,
               QStringLiteral("the PE headers are truncated"));
        edited("empty file", QByteArray(), false, QStringLiteral("no MZ header"));
        edited("not a PE file", QByteArrayLiteral("MZ but nothing else"), false,
               QStringLiteral("no PE signature"));
        // In the system's own words.
        QFile missing(scratch.filePath(QStringLiteral("no such file")));
        // The expected text comes from a failed open, so the row matches whatever error string the
        // platform gives.
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        row("missing file", missing.fileName(), pinnedResource, false, missing.errorString());

        QByteArray oneByteChanged = pinnedBytes;
        // ~ inverts every bit of the last byte, so the byte differs whatever its value.
        oneByteChanged[oneByteChanged.size() - 1] = char(~oneByteChanged.back());
        row("pinned certificate differing in one byte", goodPath,
            scratchFile(QStringLiteral("one byte changed.cer"), oneByteChanged), false,
            wrongSigner);
        row("pinned certificate with a byte appended", goodPath,
            scratchFile(QStringLiteral("byte appended.cer"), pinnedBytes + '\0'), false,
            wrongSigner);
        // An empty expected line: a missing resource gives false and no debug line at all.
        row("certificate resource missing", goodPath, QStringLiteral(":/Certificates/missing.cer"),
            false, QString());
    }

    void verdict()
    {
        QFETCH(QString, library);
        QFETCH(QString, pinned);
        QFETCH(bool, trusted);
        QFETCH(QString, logged);

        debugLines.clear();
        // The handler is installed only around the call, so the framework's own output is not
        // captured.
        const QtMessageHandler previous = qInstallMessageHandler(recordDebugLine);
        const bool verdict = verifySignerCertificate(pinned, library);
        qInstallMessageHandler(previous);

        QCOMPARE(verdict, trusted);
        if (logged.isEmpty()) {
            QCOMPARE(debugLines, QStringList());
        } else {
            // Exactly one debug line, and it must contain the expected fragment.
            QCOMPARE(debugLines.size(), 1);
            QVERIFY2(debugLines.first().contains(logged), qPrintable(debugLines.first()));
        }
    }
};

VODAVI_CORE_TEST_MAIN(SignerCheckTest)
#include "tst_signercheck.moc"
