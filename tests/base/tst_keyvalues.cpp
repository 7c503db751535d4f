/*
 * Drives parseKeyValues through data-driven Qt tests. Each parse row gives raw bytes and the
 * expected tree, flattened by flattened() into path lines. Each malformed row gives bytes and the
 * exact error text, line number included. Further tests pin the nesting limit at 64 blocks from
 * both sides. They also check that findBlock and valueOf match keys without regard to case, and
 * that readKeyValuesFile returns nothing for a broken or missing file, logging a debug line for
 * the broken one.
 */
#include "TestMain.h"
#include "base/steam/KeyValues.h"

namespace {

// The tree as lines "outer/inner=value", a block as "outer/inner/", in the file's order.
QStringList flattened(const KeyValues &block, const QString &prefix = QString())
{
    QStringList lines;
    for (const KeyValues &entry : block.entries) {
        // Keys are joined with '/' as the recursion goes down, so a value two blocks deep becomes,
        // say, "libraryfolders/0/path=/a".
        const QString path = prefix + entry.key;
        // A block gets its own line ending in '/' before its children, so an empty block such as
        // "a"{} still shows as "a/" and cannot vanish from the comparison.
        if (entry.isBlock)
            lines << path + QLatin1Char('/') << flattened(entry, path + QLatin1Char('/'));
        else
            lines << path + QLatin1Char('=') + entry.value;
    }
    return lines;
}

} // namespace

class KeyValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("entries");
        // An empty input and one holding only a comment both parse to a tree with no entries, not
        // to an error.
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("only a comment") << QByteArray("// nothing\n") << QStringList();
        QTest::newRow("one pair") << QByteArray("\"key\" \"value\"") << QStringList {"key=value"};
        QTest::newRow("nested blocks, tabs and CRLF")
            << QByteArray("\"libraryfolders\"\r\n{\r\n\t\"0\"\r\n\t{\r\n\t\t\"path\"\t\t\"/a\"\r\n"
                          "\t}\r\n\t\"1\"\t\"/b\"\r\n}\r\n")
            << QStringList {"libraryfolders/", "libraryfolders/0/", "libraryfolders/0/path=/a",
                            "libraryfolders/1=/b"};
        QTest::newRow("escapes") << QByteArray(
            "\"LaunchOptions\" \"A=\\\"n,b\\\" %command%\\t\\\\x\\n\"")
                                 << QStringList {"LaunchOptions=A=\"n,b\" %command%\t\\x\n"};
        // A backslash before any other character is kept as it is, so Windows paths need no
        // doubling.
        QTest::newRow("other backslashes kept")
            << QByteArray("\"path\" \"C:\\Program Files\\Steam\"")
            << QStringList {"path=C:\\Program Files\\Steam"};
        QTest::newRow("comments between entries")
            << QByteArray("// head\n\"a\" // after a key\n{ \"b\" \"c\" // after a value\n}\n")
            << QStringList {"a/", "a/b=c"};
        QTest::newRow("slashes inside quotes are text")
            << QByteArray("\"url\" \"https://example\"") << QStringList {"url=https://example"};
        // Unquoted words serve as keys or values, and a quote right after a bare word ends it:
        // other"q" yields the key other with the value q.
        QTest::newRow("bare keys and values")
            << QByteArray("root { key value\n other\"q\" }")
            << QStringList {"root/", "root/key=value", "root/other=q"};
        QTest::newRow("empty key and value") << QByteArray("\"\" \"\"") << QStringList {"="};
        QTest::newRow("empty block") << QByteArray("\"a\"{}") << QStringList {"a/"};
        // The byte-order mark is prepended as raw bytes and the rest is encoded as UTF-8, so the
        // row shows the mark is dropped before the first key and the accented letters come back
        // intact.
        QTest::newRow("non-ASCII and a byte-order mark")
            << QByteArray("\xEF\xBB\xBF")
                + QStringLiteral("\"path\" \"/m\u00e9dia/Spiele S\u00fcd\"").toUtf8()
            << QStringList {QStringLiteral("path=/m\u00e9dia/Spiele S\u00fcd")};
        QTest::newRow("several top-level entries")
            << QByteArray("\"a\" \"1\" \"b\" { } \"c\" \"3\"") << QStringList {"a=1", "b/", "c=3"};
        QTest::newRow("line break inside quotes")
            << QByteArray("\"a\" \"one\ntwo\"") << QStringList {"a=one\ntwo"};
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, entries);
        QString error;
        // The error text only matters on failure, where QVERIFY2 prints it.
        const std::optional<KeyValues> parsed = parseKeyValues(text, &error);
        QVERIFY2(parsed, qPrintable(error));
        QCOMPARE(flattened(*parsed), entries);
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("quote not closed")
            << QByteArray("\"a\"\n\"b") << "line 2: quoted text is not closed";
        // A backslash as the last byte escapes nothing, so the quote is still open when the text
        // ends.
        QTest::newRow("escape at the end")
            << QByteArray("\"a\" \"b\\") << "line 1: quoted text is not closed";
        QTest::newRow("block not closed")
            << QByteArray("\"a\" {\n\"b\" \"c\"\n") << "line 3: a block is not closed";
        QTest::newRow("stray brace")
            << QByteArray("\"a\" \"b\"\n}") << "line 2: \"}\" closes no block";
        QTest::newRow("block without key")
            << QByteArray("{ \"a\" \"b\" }") << "line 1: a block has no key";
        QTest::newRow("key at the end")
            << QByteArray("\"a\" \"b\" \"c\"") << "line 1: \"c\" has no value";
        // A key followed directly by a closing brace lacks a value, just as one at the end of the
        // text does.
        QTest::newRow("key before a closing brace")
            << QByteArray("\"a\" { \"b\" }") << "line 1: \"b\" has no value";
        // 65 nested openers exceed the limit by one; deepestAllowedNesting uses 64 to show that
        // depth is still accepted.
        QTest::newRow("too deep") << QByteArray("a {").repeated(65) + QByteArray("}").repeated(65)
                                  << "line 1: blocks nested deeper than 64";
    }

    void malformed()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QString reason;
        // On failure parseKeyValues returns an empty optional and writes the reason through the
        // pointer.
        QVERIFY(!parseKeyValues(text, &reason));
        QCOMPARE(reason, error);
    }

    void deepestAllowedNesting()
    {
        QString error;
        const std::optional<KeyValues> parsed =
            parseKeyValues(QByteArray("a {").repeated(64) + QByteArray("}").repeated(64), &error);
        QVERIFY2(parsed, qPrintable(error));
    }

    void lookupIgnoresCase()
    {
        QString error;
        const std::optional<KeyValues> parsed = parseKeyValues(
            "\"Software\" { \"Valve\" { \"Apps\" { \"7\" { \"LaunchOptions\" \"x\" } } } }",
            &error);
        QVERIFY(parsed);
        // The path is given in lower case while the text capitalises its keys, so each of the four
        // steps must match without regard to case.
        const KeyValues *app = parsed->findBlock({u"software", u"valve", u"apps", u"7"});
        QVERIFY(app);
        QCOMPARE(app->valueOf(u"launchoptions"), QStringLiteral("x"));
        QVERIFY(!parsed->findBlock({u"software", u"valve", u"apps", u"8"}));
        // findBlock finds only blocks: LaunchOptions holds a plain value, so asking for it as a
        // block gives null.
        QVERIFY(!app->findBlock({u"LaunchOptions"}));
    }

    void readingFiles()
    {
        QTemporaryDir directory;
        const QString broken = directory.filePath(QStringLiteral("broken.vdf"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"libraryfolders\" {");
        file.close();
        // ignoreMessage silences the debug line and also fails the test unless it is printed with
        // exactly this text, full file path included.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("Skipping %1: line 1: a block is not closed").arg(broken)));
        QVERIFY(!readKeyValuesFile(broken));
        // A file that does not exist also gives no value.
        QVERIFY(!readKeyValuesFile(directory.filePath(QStringLiteral("missing.vdf"))));
    }
};

VODAVI_CORE_TEST_MAIN(KeyValuesTest)
#include "tst_keyvalues.moc"
