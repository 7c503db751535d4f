/*
 * Checks the program's Windows-facing code against the registry as reg.exe sees it and against
 * file digests. An install directory written under the installer's key in the 32-bit view must be
 * read back by readInstallerRegistryPath. Remembered game directories and installed versions must
 * appear as values under the settings key. sha256OfFile must match given hex digests. cleanup
 * deletes both keys after each test function, so later cases start without those values.
 */
#include "TestMain.h"
#include "base/crypto/FileDigest.h"
#include "base/records/InstalledVersions.h"
#include "gamedir/GameDirectorySettings.h"
#include "gamedir/InstallerRegistry.h"

#include <QCryptographicHash>
#include <QProcess>

namespace {

// Written and deleted with /reg:32, so it lives in the 32-bit registry view.
const QString gameKey = QStringLiteral("HKLM\\SOFTWARE\\Drennick\\Velmora");
const QString settingsKey = QStringLiteral("HKCU\\Software\\Tessvik\\Kavra Vodavi");

struct RegOutput
{
    // Stays -1, with empty text, when reg does not finish in time.
    int exitCode = -1;
    QString text;
};

// The registry as an installer or a player reaches it, with reg.exe: never through the code under
// test.
RegOutput reg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("reg"), arguments);
    // Gives up after 60 seconds and returns the defaults.
    if (!process.waitForFinished(60000))
        return {};
    // reg prints in the local 8-bit code page, hence fromLocal8Bit.
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
}

} // namespace

// The Windows services the program stands on: the game installer's registry key, the settings in
// the registry, the digest of downloads.
class WindowsPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        reg({QStringLiteral("delete"), gameKey, QStringLiteral("/f"), QStringLiteral("/reg:32")});
        reg({QStringLiteral("delete"), settingsKey, QStringLiteral("/f")});
    }

    void gameDirectoryFromTheInstallersKey()
    {
        // Before the key exists, the reader gives an empty string.
        QCOMPARE(readInstallerRegistryPath(), QString());
        // Non-ASCII letters check that the path survives the registry round trip.
        const QString installed = QStringLiteral("C:\\Games\\Kavra Spiel \u00c5g\u00e5rd");
        QCOMPARE(
            reg({QStringLiteral("add"), gameKey, QStringLiteral("/v"),
                 QStringLiteral("Install Dir"), QStringLiteral("/t"), QStringLiteral("REG_SZ"),
                 QStringLiteral("/d"), installed, QStringLiteral("/f"), QStringLiteral("/reg:32")})
                .exitCode,
            0);
        QCOMPARE(readInstallerRegistryPath(), installed);
        // prefilledGameDirectory takes the reader as a function; here its result equals the
        // installer's path.
        QCOMPARE(prefilledGameDirectory(readInstallerRegistryPath), installed);
    }

    void settingsLiveInTheRegistry()
    {
        const QString gameDirectory = QStringLiteral("C:/Games/Kavra");
        rememberGameDirectory(gameDirectory);
        recordInstalledVersion(QStringLiteral("hd-textures"), QStringLiteral("1.2.0"));

        // The game directory is stored as install_dir under the kavra subkey, and versions under
        // the installed subkey with the mod id as value name.
        const RegOutput directory = reg({QStringLiteral("query"), settingsKey + "\\kavra",
                                         QStringLiteral("/v"), QStringLiteral("install_dir")});
        QCOMPARE(directory.exitCode, 0);
        // contains rather than equality, because reg query prints the key path and value type
        // around the data.
        QVERIFY2(directory.text.contains(gameDirectory), qPrintable(directory.text));
        const RegOutput version = reg({QStringLiteral("query"), settingsKey + "\\installed",
                                       QStringLiteral("/v"), QStringLiteral("hd-textures")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(version.text.contains(QStringLiteral("1.2.0")), qPrintable(version.text));

        // What the player chose comes before the installer's key.
        QCOMPARE(prefilledGameDirectory([] { return QStringLiteral("D:/Elsewhere"); }),
                 gameDirectory);
        QCOMPARE(installedVersion(QStringLiteral("hd-textures")).toString(),
                 QStringLiteral("1.2.0"));
        forgetInstalledVersion(QStringLiteral("hd-textures"));
        // After forgetInstalledVersion the value is gone, so querying it exits with a non-zero
        // code.
        QVERIFY(reg({QStringLiteral("query"), settingsKey + "\\installed", QStringLiteral("/v"),
                     QStringLiteral("hd-textures")})
                    .exitCode
                != 0);
    }

    void digestOfAFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty")
            << QByteArray() << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
        QTest::newRow("abc") << QByteArray("abc")
                             << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
        // 5242883 bytes filled with char(i * 7 + i / 4093); the expected hex comes from
        // QCryptographicHash over the same bytes, a digest computed apart from sha256OfFile.
        QByteArray large(5 * 1024 * 1024 + 3, Qt::Uninitialized);
        for (int i = 0; i < large.size(); ++i)
            large[i] = char(i * 7 + i / 4093);
        QTest::newRow("5 MB")
            << large
            << QString::fromLatin1(
                   QCryptographicHash::hash(large, QCryptographicHash::Sha256).toHex());
    }

    void digestOfAFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("mod.zip"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // write must report every byte, or the digest would cover a shorter file.
        QCOMPARE(file.write(content), qint64(content.size()));
        // Closed before hashing so every byte is on disk when sha256OfFile opens the path.
        file.close();
        QCOMPARE(sha256OfFile(path), expected);
    }
};

VODAVI_TEST_MAIN(WindowsPlatformTest)
#include "tst_windowsplatform.moc"
