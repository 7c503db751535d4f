#include "TestMain.h"
#include "base/patcher/WinePatcherHost.h"

#include <QTemporaryDir>

// Where the program looks for the patcher host: beside itself, as in a build tree, else where
// "cmake --install" puts it, in libexec relative to the program's folder.
class PatcherHostLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheHost_data()
    {
        QTest::addColumn<QStringList>("hosts"); // folders, relative to the program's, holding one
        QTest::addColumn<QString>("found");
        const QString installed = QStringLiteral(VODAVI_PATCHER_HOST_INSTALL_DIR);
        QTest::newRow("beside the program") << QStringList {"."} << ".";
        QTest::newRow("installed in libexec") << QStringList {installed} << installed;
        QTest::newRow("both: the one beside") << QStringList {".", installed} << ".";
        QTest::newRow("neither") << QStringList() << "";
    }

    void findsTheHost()
    {
        QFETCH(QStringList, hosts);
        QFETCH(QString, found);

        QTemporaryDir prefix;
        const QDir program(prefix.filePath(QStringLiteral("bin")));
        QVERIFY(program.mkpath(QStringLiteral(".")));
        for (const QString &folder : hosts) {
            QVERIFY(program.mkpath(folder));
            QFile host(program.filePath(folder + QStringLiteral("/" VODAVI_PATCHER_HOST_NAME)));
            QVERIFY(host.open(QIODevice::WriteOnly));
        }
        const QString expected = found.isEmpty()
            ? QString()
            : QDir::cleanPath(
                program.filePath(found + QStringLiteral("/" VODAVI_PATCHER_HOST_NAME)));
        QCOMPARE(QDir::cleanPath(findPatcherHost(program.path())), expected);
    }
};

VODAVI_CORE_TEST_MAIN(PatcherHostLookupTest)
#include "tst_patcherhostlookup.moc"
