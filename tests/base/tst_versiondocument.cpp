/*
 * Checks how the update check reads version text and the published version document. Table rows
 * feed isOutdated and compareVersions, where a part is compared as a number, a pre-release ranks
 * below its release, build details after '+' are ignored and text that is not a version gives no
 * order at all. readVersionDocument is checked through readAll, which flattens the five fields it
 * reads into one list so that each row compares them in one step. Each field that is absent or of
 * another type reads as empty without taking the others with it.
 */
#include "TestJson.h"
#include "TestMain.h"
#include "base/records/VersionDocument.h"
#include "base/records/VersionOrder.h"

class VersionDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    // Only a newer version is an update: a host cannot send every player back to an older one.
    void outdated_data()
    {
        // The rows are written against an application version of 1.1.2, as their labels show.
        // "1.1.10" is newer because 10 beats 2 as a number, though it sorts lower as text.
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("outdated");
        QTest::newRow("same version") << "1.1.2" << false;
        QTest::newRow("higher patch, longer text") << "1.1.10" << true;
        QTest::newRow("higher minor") << "1.2.0" << true;
        QTest::newRow("higher major, fewer parts") << "2" << true;
        QTest::newRow("lower") << "1.0.0" << false;
        QTest::newRow("lower, longer text") << "1.0.99" << false;
        QTest::newRow("same with a zero more") << "1.1.2.0" << false;
        QTest::newRow("one more part") << "1.1.2.1" << true;
        QTest::newRow("same with build details") << "1.1.2+build.7" << false;
        // 1.1.2-rc.1 comes before 1.1.2 itself, so it is not an update; 1.1.3-beta is above 1.1.2,
        // so it is.
        QTest::newRow("pre-release of ours") << "1.1.2-rc.1" << false;
        QTest::newRow("pre-release of the next") << "1.1.3-beta" << true;
        // A part too long for a 64-bit integer must still compare as larger rather than overflow.
        QTest::newRow("number beyond 64 bits") << "1.1.100000000000000000000" << true;
        QTest::newRow("leading zeros") << "01.01.02" << false;
        // Text that cannot be read as a version never counts as newer.
        QTest::newRow("not a version") << "v1.1.3" << false;
        QTest::newRow("empty part") << "1..3" << false;
        QTest::newRow("empty") << "" << false;
    }

    void outdated()
    {
        QFETCH(QString, server);
        QFETCH(bool, outdated);
        QCOMPARE(isOutdated(server, QCoreApplication::applicationVersion()), outdated);
    }

    void versionOrder_data()
    {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("newer");
        // The order of Semantic Versioning's own example, each pair in turn.
        const QStringList ascending {"1.0.0-alpha",      "1.0.0-alpha.1", "1.0.0-alpha.beta",
                                     "1.0.0-beta",       "1.0.0-beta.2",  "1.0.0-beta.11",
                                     "1.0.0-rc.1",       "1.0.0",         "1.0.1",
                                     "1.2.0-beta.4+b77", "1.2.0",         "1.10.0"};
        // Starts at 1 so that each row pairs an entry with the one before it, eleven rows for
        // twelve versions. For example, 1.0.0-beta.2 < 1.0.0-beta.11 compares the last identifiers
        // as numbers, and 1.2.0-beta.4+b77 < 1.2.0 ignores the build part.
        for (int i = 1; i < ascending.size(); ++i)
            QTest::newRow(qPrintable(ascending.at(i - 1) + " < " + ascending.at(i)))
                << ascending.at(i - 1) << ascending.at(i);
    }

    void versionOrder()
    {
        QFETCH(QString, older);
        QFETCH(QString, newer);
        // compareVersions answers -1, 0 or 1 as a three-way comparison, and each pair is checked
        // both ways and against itself.
        QCOMPARE(compareVersions(older, newer), std::optional<int>(-1));
        QCOMPARE(compareVersions(newer, older), std::optional<int>(1));
        QCOMPARE(compareVersions(newer, newer), std::optional<int>(0));
    }

    void notAVersion_data()
    {
        QTest::addColumn<QString>("text");
        // Refused here: a trailing or leading dot, an empty pre-release, an empty identifier, a
        // letter outside ASCII, a space, a sign and a prefix.
        for (const char *text :
             {"", "v1", "1.", ".1", "1.a", "1.0-", "1.0-beta..1", "1.0-b\u00e9ta", "1 .0", "-1"})
            QTest::newRow(text) << QString::fromUtf8(text);
        // A version text of 257 characters is refused outright, though every character is a digit.
        QTest::newRow("longer than 256") << QString(257, QLatin1Char('1'));
    }

    void notAVersion()
    {
        QFETCH(QString, text);
        // Either side that is not a version makes the whole comparison empty rather than an order.
        QCOMPARE(compareVersions(text, QStringLiteral("1.0")), std::nullopt);
        QCOMPARE(compareVersions(QStringLiteral("1.0"), text), std::nullopt);
    }

    void readingRule_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected"); // version, url, signature, file, archive
        QTest::newRow("complete") << QByteArray(
            json("{'kavra-vodavi':{'version':'1.1.2',"
                 "'installer':{'url':'https://h/i.exe','signature':'c2ln'}},"
                 "'mod-loader':{'file':'AB','archive':'cd'}}"))
                                  << QStringList {"1.1.2", "https://h/i.exe", "c2ln", "AB", "cd"};
        // Each field is read on its own: the archive stays when every other key is absent.
        QTest::newRow("missing keys") << QByteArray(json("{'mod-loader':{'archive':'cd'}}"))
                                      << QStringList {"", "", "", "", "cd"};
        // A value of the wrong JSON type reads as empty rather than being converted, so the number
        // 2 does not become the version "2".
        QTest::newRow("mistyped values")
            << QByteArray(json("{'kavra-vodavi':{'version':2,'installer':'x'},'mod-loader':{'file':"
                               "null,'archive':['cd']}}"))
            << QStringList {"", "", "", "", ""};
        QTest::newRow("parents not objects")
            << QByteArray(json("{'kavra-vodavi':'1.2.0','mod-loader':[1]}"))
            << QStringList {"", "", "", "", ""};
        // Neither an array at the top nor text that is not JSON fails the call; both read as a
        // document of empty fields.
        QTest::newRow("top level array") << QByteArray("[]") << QStringList {"", "", "", "", ""};
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringList {"", "", "", "", ""};
    }

    // The Windows reading, whatever platform the test runs on.
    void readingRule()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        QCOMPARE(readAll(body, InstallerPlatform::Windows), expected);
    }

    // One published tree names both installers; each build reads its own record alone.
    void installerRecordOfEachPlatform_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("readOnWindows"); // version, url, signature, file, archive
        QTest::addColumn<QStringList>("readOnLinux");
        const QByteArray windowsRecord =
            json("'installer':{'url':'https://h/i.exe','signature':'d2lu'}");
        const QByteArray linuxRecord =
            json("'linux-installer':{'url':'https://h/i.run','signature':'bGlu'}");
        const auto document = [](const QByteArray &records) {
            return json("{'kavra-vodavi':{'version':'1.1.3',") + records
                + json("},'mod-loader':{'archive':'cd'}}");
        };
        QTest::newRow("both installers")
            << document(windowsRecord + ',' + linuxRecord)
            << QStringList {"1.1.3", "https://h/i.exe", "d2lu", "", "cd"}
            << QStringList {"1.1.3", "https://h/i.run", "bGlu", "", "cd"};
        // With only the Windows record, the Linux build keeps the version and the archive but has
        // no installer to offer.
        QTest::newRow("Windows installer alone")
            << document(windowsRecord) << QStringList {"1.1.3", "https://h/i.exe", "d2lu", "", "cd"}
            << QStringList {"1.1.3", "", "", "", "cd"};
        // A Linux record of the wrong types reads as empty, and the Windows build, finding no
        // installer key at all, reads empty too.
        QTest::newRow("Linux installer mistyped")
            << document(json("'linux-installer':{'url':7,'signature':['bGlu']}"))
            << QStringList {"1.1.3", "", "", "", "cd"} << QStringList {"1.1.3", "", "", "", "cd"};
    }

    void installerRecordOfEachPlatform()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, readOnWindows);
        QFETCH(QStringList, readOnLinux);
        QCOMPARE(readAll(body, InstallerPlatform::Windows), readOnWindows);
        QCOMPARE(readAll(body, InstallerPlatform::Linux), readOnLinux);
        // The suite runs on Linux, whose build reads the Linux record unless told otherwise.
        QCOMPARE(readAll(body, thisInstallerPlatform), readOnLinux);
    }

private:
    // The order of this list is the order of every expected column in the data functions above.
    static QStringList readAll(const QByteArray &body, InstallerPlatform platform)
    {
        const VersionDocument document = readVersionDocument(body, platform);
        return {document.version, document.installerUrl, document.installerSignature,
                document.modLoaderFile, document.modLoaderArchive};
    }
};

VODAVI_CORE_TEST_MAIN(VersionDocumentTest)
#include "tst_versiondocument.moc"
