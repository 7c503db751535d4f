/*
 * Tests verifyInstallerSignature by building one valid Ed25519 signature over a generated
 * installer and then changing one thing per data row: the signature text, an installer byte, the
 * key file, or whether a file exists. The verdict is compared with the row's expected value. A
 * second test checks the layout of the product's public key file in the source tree.
 */
#include "Ed25519TestKey.h"
#include "TestData.h"
#include "TestMain.h"
#include "base/crypto/InstallerSignature.h"

#include <QTemporaryDir>

namespace {

// A failed open is recorded by QVERIFY and returns from this helper only, so the calling test
// keeps running.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class InstallerSignatureTest : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data()
    {
        QTest::addColumn<QString>("signatureCase");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "valid" << true;
        QTest::newRow("line breaks and spaces inside") << "spaced" << true;
        QTest::newRow("empty") << "empty" << false;
        QTest::newRow("one byte of the installer changed") << "tampered" << false;
        QTest::newRow("made with another key") << "other key" << false;
        QTest::newRow("made for another file") << "other file" << false;
        QTest::newRow("truncated signature") << "truncated" << false;
        QTest::newRow("unreadable key") << "no key" << false;
        QTest::newRow("key that is not PEM") << "bad key" << false;
        QTest::newRow("installer missing") << "no installer" << false;
    }

    void verdicts()
    {
        QFETCH(QString, signatureCase);
        QFETCH(bool, valid);
        QTemporaryDir directory;
        const QString installerPath = directory.filePath(QStringLiteral("installer.exe"));
        const QString keyPath = directory.filePath(QStringLiteral("update_pub.pem"));
        Ed25519TestKey releaseKey;
        Ed25519TestKey otherKey;
        // Byte i is i * 7 cut to a char, so the content is the same on every run: at i = 40, 280
        // wraps to 24.
        QByteArray installer(70000, '\0');
        for (int i = 0; i < installer.size(); ++i)
            installer[i] = char(i * 7);

        // The signature is made before the tampering below, so the "tampered" row checks an
        // unchanged signature against a changed installer.
        QByteArray signature = releaseKey.sign(installer);
        if (signatureCase == QLatin1String("other key"))
            signature = otherKey.sign(installer);
        if (signatureCase == QLatin1String("other file"))
            signature = releaseKey.sign(installer + "x");
        QString text = QString::fromLatin1(signature.toBase64());
        // A 64-byte Ed25519 signature is 22 base64 groups of 4 characters, which gives 88.
        QCOMPARE(text.size(), 88);
        // CR, LF, space and tab are placed at offsets 30 and 60, and the row expects success, so
        // the verifier must skip whitespace before decoding.
        if (signatureCase == QLatin1String("spaced"))
            text = text.left(30) + QStringLiteral("\r\n ") + text.mid(30, 30)
                + QStringLiteral("\n\t") + text.mid(60) + QStringLiteral("\n");
        if (signatureCase == QLatin1String("empty"))
            text.clear();
        // Dropping 8 characters leaves 20 whole groups, which decode to 60 bytes and not the 64 a
        // signature needs.
        if (signatureCase == QLatin1String("truncated"))
            text.chop(8);
        if (signatureCase == QLatin1String("tampered"))
            installer[12345] = char(installer[12345] ^ 0x01);

        if (signatureCase != QLatin1String("no installer"))
            writeFile(installerPath, installer);
        // The PEM armour is intact, but the body is not base64 of a key.
        if (signatureCase == QLatin1String("bad key"))
            writeFile(keyPath,
                      "-----BEGIN PUBLIC KEY-----\r\nnot a key\r\n-----END PUBLIC KEY-----\r\n");
        else if (signatureCase != QLatin1String("no key"))
            writeFile(keyPath, releaseKey.publicKeyPem());

        QCOMPARE(verifyInstallerSignature(installerPath, text, keyPath), valid);
    }

    void productKeyHasItsPemForm()
    {
        QFile key(sourceTreePath(QStringLiteral("resources/Keys/update_pub.pem")));
        QVERIFY(key.open(QIODevice::ReadOnly));
        const QByteArray pem = key.readAll();
        // 116 is a 28-byte header line, 60 base64 characters for the 44 bytes of DER plus CRLF,
        // and a 26-byte footer line.
        QCOMPARE(pem.size(), 116);
        QVERIFY(pem.startsWith("-----BEGIN PUBLIC KEY-----\r\n"));
        QVERIFY(pem.endsWith("\r\n-----END PUBLIC KEY-----\r\n"));
        // Three CRLFs mean the base64 body is a single line, which is why the element at index 1
        // of the split holds all of it.
        QCOMPARE(pem.count("\r\n"), 3);
        // 44 bytes of DER: the Ed25519 algorithm identifier and the 32-byte key.
        const QByteArray der = QByteArray::fromBase64(pem.split('\n').at(1).trimmed());
        QCOMPARE(der.size(), 44);
        QVERIFY(der.startsWith(QByteArray::fromHex("302a300506032b6570032100")));
    }
};

VODAVI_CORE_TEST_MAIN(InstallerSignatureTest)
#include "tst_installersignature.moc"
