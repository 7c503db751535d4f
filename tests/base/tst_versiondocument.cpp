#include "TestJson.h"
#include "TestMain.h"
#include "base/records/VersionDocument.h"

class VersionDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void outdated_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("outdated");
        QTest::newRow("same version") << "1.1.2" << false;
        QTest::newRow("higher patch, longer text") << "1.1.10" << true;
        QTest::newRow("higher minor") << "1.2.0" << true;
        QTest::newRow("lower") << "1.0.0" << true;
        QTest::newRow("same digits, other text") << "v1.1.2" << true;
        QTest::newRow("empty") << "" << false;
    }

    void outdated()
    {
        QFETCH(QString, server);
        QFETCH(bool, outdated);
        QCOMPARE(isOutdated(server, QCoreApplication::applicationVersion()), outdated);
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
        QTest::newRow("missing keys") << QByteArray(json("{'mod-loader':{'archive':'cd'}}"))
                                      << QStringList {"", "", "", "", "cd"};
        QTest::newRow("mistyped values")
            << QByteArray(json("{'kavra-vodavi':{'version':2,'installer':'x'},'mod-loader':{'file':"
                               "null,'archive':['cd']}}"))
            << QStringList {"", "", "", "", ""};
        QTest::newRow("parents not objects")
            << QByteArray(json("{'kavra-vodavi':'1.2.0','mod-loader':[1]}"))
            << QStringList {"", "", "", "", ""};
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
        QTest::newRow("Windows installer alone")
            << document(windowsRecord) << QStringList {"1.1.3", "https://h/i.exe", "d2lu", "", "cd"}
            << QStringList {"1.1.3", "", "", "", "cd"};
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
    static QStringList readAll(const QByteArray &body, InstallerPlatform platform)
    {
        const VersionDocument document = readVersionDocument(body, platform);
        return {document.version, document.installerUrl, document.installerSignature,
                document.modLoaderFile, document.modLoaderArchive};
    }
};

VODAVI_CORE_TEST_MAIN(VersionDocumentTest)
#include "tst_versiondocument.moc"
