/*
 * Table-driven tests of two version-document helpers. The first compares a server version with the
 * running application version through isOutdated. The second checks which five strings
 * readVersionDocument takes from a reply body. The rows fix the rules: any difference in the text
 * counts as outdated, and any missing, mistyped or unreadable field reads back as an empty string.
 */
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
        // The comparison is not numeric. Here "1.1.10" counts as outdated against "1.1.2", and so
        // does the lower "1.0.0" two rows below.
        QTest::newRow("higher patch, longer text") << "1.1.10" << true;
        QTest::newRow("higher minor") << "1.2.0" << true;
        QTest::newRow("lower") << "1.0.0" << true;
        QTest::newRow("same digits, other text") << "v1.1.2" << true;
        // An empty server version is never outdated, so a reply without a version raises no
        // update.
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
        // The order of these five values must match the list built in readingRule.
        QTest::addColumn<QStringList>("expected"); // version, url, signature, file, archive
        QTest::newRow("complete")
                << QByteArray(json("{'kavra-vodavi':{'version':'1.1.2','installer':{'url':'https://h/i.exe','signature':'c2ln'}},"
"                                 'mod-loader':{'file':'AB','archive':'cd'}}"))
                << QStringList{"1.1.2", "https://h/i.exe", "c2ln", "AB", "cd"};
        QTest::newRow("missing keys") << QByteArray(json("{'mod-loader':{'archive':'cd'}}"))
                                      << QStringList{"", "", "", "", "cd"};
        // Values of the wrong JSON type are dropped, not converted. The number 2 does not become
        // "2", and an array holding "cd" does not become "cd".
        QTest::newRow("mistyped values")
                << QByteArray(json("{'kavra-vodavi':{'version':2,'installer':'x'},'mod-loader':{'file':null,'archive':['cd']}}"))
                << QStringList{"", "", "", "", ""};
        // When a parent key holds a string or an array instead of an object, none of its children
        // are read.
        QTest::newRow("parents not objects")
                << QByteArray(json("{'kavra-vodavi':'1.2.0','mod-loader':[1]}"))
                << QStringList{"", "", "", "", ""};
        // A body that parses to a JSON array, or that does not parse at all, gives five empty
        // fields instead of an error.
        QTest::newRow("top level array") << QByteArray("[]") << QStringList{"", "", "", "", ""};
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{"", "", "", "", ""};
    }

    void readingRule()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        const VersionDocument document = readVersionDocument(body);
        QCOMPARE(QStringList({document.version, document.installerUrl, document.installerSignature,
                              document.modLoaderFile, document.modLoaderArchive}),
                 expected);
    }
};

VODAVI_TEST_MAIN(VersionDocumentTest)
#include "tst_versiondocument.moc"
