/*
 * Runs vodavi-publish end to end against real sources that are made once in initTestCase. That
 * method builds the catalogue sources plus extra mod-loader archives, mod archives with different
 * NOTES, and two equal-sized tars that differ only in content. Each test then publishes a variant
 * of CatalogueSources::manifest() from that shared folder into a fresh temporary directory and
 * inspects the tree, stdout, stderr and exit code. The anonymous helpers derive those variants by
 * copying manifest() and replacing one key or the categories. They read the results back through
 * bsdtar, sha256sum, readlink, openssl, gzip and brotli.
 */
#include "CatalogueSources.h"
#include "ExternalProgram.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestTree.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

using namespace CatalogueSources;

namespace {

// The most of a "NOTES" that the catalogue carries, as the help tells mod hosts.
constexpr int notesLimit = 64 * 1024;

// For unparseable or missing content, fromJson gives a null document, which falls to the object
// branch and yields an empty object. Callers that expect the catalogue call toArray() on it and so
// see an empty array.
QJsonValue readJson(const QString &path)
{
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// Lists every file, folder and link below folder, hidden ones included, as sorted paths relative
// to it. An empty or missing folder gives an empty list, which the refusal tests use to show that
// nothing was written.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator walk(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        entries.append(QDir(folder).relativeFilePath(walk.next()));
    entries.sort();
    return entries;
}

// Splitting on line breaks and dropping empty parts turns bsdtar's listing into one entry name per
// item. A failed run has no output and so gives an empty list.
QStringList archiveListing(const QString &archive)
{
    const ProgramRun run = runProgram(QStringLiteral("bsdtar"), {QStringLiteral("-tf"), archive});
    return QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A folder mod pointing at the plain folder. The id is a QJsonValue so that a test can pass a
// non-string id, as the "id not a string" row does with 7.
QJsonObject modEntry(const QJsonValue &id)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("displayName"), QStringLiteral("A Mod")},
            {QStringLiteral("version"), QStringLiteral("1")},
            {QStringLiteral("folder"), plainFolder}};
}

// Removing "folder" before adding "archive" keeps the entry clear of the either-folder-or-archive
// refusal.
QJsonObject archiveEntry(const QString &id, const QString &archive)
{
    QJsonObject entry = modEntry(id);
    entry.remove(QStringLiteral("folder"));
    entry.insert(QStringLiteral("archive"), archive);
    return entry;
}

// Everything else, the loader and the release included, stays as manifest() has it.
QJsonObject withCategories(const QJsonArray &categories)
{
    QJsonObject changed = manifest();
    changed.insert(QStringLiteral("categories"), categories);
    return changed;
}

// Wraps the mods in a single category named "Only", so positions in error messages read
// categories[0].mods[i].
QJsonObject withMods(const QJsonArray &mods)
{
    return withCategories({QJsonObject {{QStringLiteral("name"), QStringLiteral("Only")},
                                        {QStringLiteral("mods"), mods}}});
}

// Replaces or adds one top-level key of the standard manifest and leaves the rest as is.
QJsonObject with(const QString &key, const QJsonValue &value)
{
    QJsonObject changed = manifest();
    changed.insert(key, value);
    return changed;
}

// The catalogue's "Visuals" with its second mod, "archived-mod", as given.
QJsonObject withSecondMod(const QJsonObject &mod)
{
    QJsonArray categories = manifest()[QStringLiteral("categories")].toArray();
    QJsonObject visuals = categories.at(0).toObject();
    QJsonArray mods = visuals[QStringLiteral("mods")].toArray();
    // Index 1 relies on manifest() listing plain-mod and then archived-mod. Each QJsonValue taken
    // out is a copy, so the changed mods array has to be written back into visuals, and visuals
    // back into categories, before withCategories sees the change.
    mods.replace(1, mod);
    visuals.insert(QStringLiteral("mods"), mods);
    categories.replace(0, visuals);
    return withCategories(categories);
}

// Keeps the id and display name that manifest() gives the archived mod. The second publish then
// differs from the first only in version or archive, so the report calls it updated rather than
// removed and added.
QJsonObject archivedModAt(const QString &version, const QString &archive)
{
    QJsonObject mod = archiveEntry(QStringLiteral("archived-mod"), archive);
    mod.insert(QStringLiteral("displayName"), QStringLiteral("Archived Mod"));
    mod.insert(QStringLiteral("version"), version);
    return mod;
}

const QStringList baseUrl {QStringLiteral("--base-url"),
                           QStringLiteral("https://mods.example.org")};

// --live names the symbolic link that should point at the new tree once a publish succeeds. It
// always comes together with the base URL.
QStringList live(const QString &link)
{
    return baseUrl + QStringList {QStringLiteral("--live"), link};
}

// lstat describes the path itself, not what a link points to. If the call fails, the
// zero-initialised struct is returned as is.
struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// What a symbolic link holds, as written.
QString linkText(const QString &link)
{
    // Trimming drops readlink's trailing line break. A path that is not a link gives no output, so
    // the result is an empty string.
    const ProgramRun readlink = runProgram(QStringLiteral("readlink"), {link});
    return QString::fromUtf8(readlink.output).trimmed();
}

} // namespace

// Every test reads the sources folder built once in initTestCase and publishes into its own
// QTemporaryDir, so no test sees another's output.
class PublishTest : public QObject
{
    Q_OBJECT

private slots:
    // If make() or any bsdtar call fails here, the test run stops, since every later test reads
    // these files.
    void initTestCase()
    {
        QVERIFY(sources.isValid());
        const QString failure = make(sources.path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // Mod-loader archives in the forms a host may have them.
        const QDir root(sources.path());
        // The staging copy holds the same bytes as loaderLibrary. A loader published from
        // loader.zip or loader.tar.gz therefore has the same "file" digest as the bare library.
        writeFile(root.filePath(QStringLiteral("staging/dinput8.dll")),
                  readFile(root.filePath(loaderLibrary)));
        writeFile(root.filePath(QStringLiteral("staging/readme.txt")), "Loader\n");
        // This library sits only below the root, and nested.zip is built to test the refusal of a
        // loader archive without a root dinput8.dll.
        writeFile(root.filePath(QStringLiteral("staging/sub/dinput8.dll")), "MZ nested");
        const QString staging = root.filePath(QStringLiteral("staging"));
        // With -a, bsdtar picks the format from the .zip suffix. The tar.gz names its entry
        // ./dinput8.dll, a spelling that the loader test still expects to be accepted as the root
        // library.
        const QList<QStringList> archivers {
            {QStringLiteral("-a"), QStringLiteral("-cf"),
             root.filePath(QStringLiteral("loader.zip")), QStringLiteral("readme.txt"),
             QStringLiteral("dinput8.dll")},
            {QStringLiteral("-czf"), root.filePath(QStringLiteral("loader.tar.gz")),
             QStringLiteral("./dinput8.dll")},
            {QStringLiteral("-a"), QStringLiteral("-cf"),
             root.filePath(QStringLiteral("nested.zip")), QStringLiteral("readme.txt"),
             QStringLiteral("sub")}};
        for (const QStringList &arguments : archivers) {
            const ProgramRun bsdtar = runProgram(QStringLiteral("bsdtar"), arguments, staging);
            QVERIFY2(bsdtar.ran && bsdtar.exitCode == 0,
                     qPrintable(bsdtar.failure + bsdtar.errors));
        }

        // Mod archives with a "NOTES" of each kind.
        const QString noted = root.filePath(QStringLiteral("noted"));
        // CRLF line ends and markup; readsTheNotesOfAnArchive expects this back with LF line ends
        // and the markup kept as text.
        writeFile(noted + QStringLiteral("/NOTES"), "Fish & <b>Chips</b>\r\nSecond line\r\n");
        writeFile(noted + QStringLiteral("/sub/NOTES"), "not at the root");
        // These two files mark the edge: exactly 65536 bytes of NOTES are accepted in full, and
        // 65537 bytes are refused.
        writeFile(noted + QStringLiteral("/exact/NOTES"), QByteArray(notesLimit, 'n'));
        writeFile(noted + QStringLiteral("/over/NOTES"), QByteArray(notesLimit + 1, 'n'));
        // linked/NOTES is a relative link to sub/NOTES. bsdtar stores the link itself, and the
        // notes test expects no notes from it.
        QVERIFY(QDir(noted).mkdir(QStringLiteral("linked")));
        QVERIFY(
            QFile::link(QStringLiteral("../sub/NOTES"), noted + QStringLiteral("/linked/NOTES")));
        // Each run works from noted, and -C switches folder partway through the list. So exact.zip
        // and over.tar hold a bare NOTES at their root, while noted.tar.gz and linked.tar also
        // carry sub/NOTES, which is a NOTES not at the root.
        const QList<QStringList> modArchivers {
            {QStringLiteral("-czf"), root.filePath(QStringLiteral("noted.tar.gz")),
             QStringLiteral("sub"), QStringLiteral("./NOTES")},
            {QStringLiteral("-a"), QStringLiteral("-cf"),
             root.filePath(QStringLiteral("exact.zip")), QStringLiteral("-C"),
             QStringLiteral("exact"), QStringLiteral("NOTES")},
            {QStringLiteral("-cf"), root.filePath(QStringLiteral("over.tar")), QStringLiteral("-C"),
             QStringLiteral("over"), QStringLiteral("NOTES")},
            {QStringLiteral("-cf"), root.filePath(QStringLiteral("linked.tar")),
             QStringLiteral("sub"), QStringLiteral("-C"), QStringLiteral("linked"),
             QStringLiteral("NOTES")}};
        for (const QStringList &arguments : modArchivers) {
            const ProgramRun bsdtar = runProgram(QStringLiteral("bsdtar"), arguments, noted);
            QVERIFY2(bsdtar.ran && bsdtar.exitCode == 0,
                     qPrintable(bsdtar.failure + bsdtar.errors));
        }

        // Two archives of a mod that differ in a byte, not in size: a changed archive that would
        // keep its ETag if only the size told it apart.
        for (const QString &name : {QStringLiteral("one"), QStringLiteral("two")}) {
            const QString folder = root.filePath(QStringLiteral("versions/") + name);
            // Each tar holds one data.txt whose content is "one" or "two", three bytes either way.
            // Tar pads its entries to fixed blocks, so the two archives come out the same size.
            writeFile(folder + QStringLiteral("/data.txt"), name.toUtf8());
            const ProgramRun bsdtar =
                runProgram(QStringLiteral("bsdtar"),
                           {QStringLiteral("-cf"), root.filePath(name + QStringLiteral(".tar")),
                            QStringLiteral("data.txt")},
                           folder);
            QVERIFY2(bsdtar.ran && bsdtar.exitCode == 0,
                     qPrintable(bsdtar.failure + bsdtar.errors));
        }
        // If the sizes ever differed, keepsWhatDidNotChange would no longer show that a change of
        // the same size is caught.
        QCOMPARE(QFileInfo(root.filePath(QStringLiteral("one.tar"))).size(),
                 QFileInfo(root.filePath(QStringLiteral("two.tar"))).size());
    }

    void writesTheWholeTree_data()
    {
        // Runs the tree check with a release that names only the Windows installer and with one
        // that also names a linuxInstaller.
        QTest::addColumn<bool>("withLinuxInstaller");
        QTest::newRow("Windows installer alone") << false;
        QTest::newRow("Windows and Linux installers") << true;
    }

    void writesTheWholeTree()
    {
        QFETCH(bool, withLinuxInstaller);

        // installers follows the release's installers in order, Windows first. Later it is paired
        // with recordKeys by index, so the two lists must stay in the same order.
        QJsonObject source = manifest();
        QStringList installers {installer};
        if (withLinuxInstaller) {
            QJsonObject release = source[QStringLiteral("release")].toObject();
            release.insert(QStringLiteral("linuxInstaller"), linuxInstaller);
            source.insert(QStringLiteral("release"), release);
            installers << linuxInstaller;
        }
        QTemporaryDir target;
        const QString tree = target.filePath(QStringLiteral("tree"));
        // This base URL ends in a slash, yet the expected installer URLs below have a single slash
        // before "installer/".
        const ProgramRun run =
            publish(source, sources.path(), tree,
                    {QStringLiteral("--base-url"), QStringLiteral("https://mods.example.org/")});
        QVERIFY2(run.ran, qPrintable(run.failure));
        QCOMPARE(run.errors, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // Three archives: the two mods and the mod loader. The installers are not counted, so both
        // rows expect the same summary.
        QCOMPARE(run.output, "Published to " + tree.toUtf8() + "\nMods: 2\nArchives: 3\n");

        // Exactly the tree, and nothing else beside it.
        QStringList entries {"tree",
                             "tree/api",
                             "tree/api/core-versions",
                             "tree/api/core-versions.br",
                             "tree/api/core-versions.gz",
                             "tree/api/modlist",
                             "tree/api/modlist.br",
                             "tree/api/modlist.gz",
                             "tree/installer",
                             "tree/mods",
                             "tree/mods/archived-mod",
                             "tree/mods/mod-loader",
                             "tree/mods/plain-mod"};
        // Installers are published under their own file names, so the Windows one keeps the space
        // in its name inside the tree.
        for (const QString &file : installers)
            entries << QStringLiteral("tree/installer/") + QFileInfo(file).fileName();
        entries.sort();
        QCOMPARE(entriesBelow(target.path()), entries);
        const QDir published(tree);

        // The version document: its digests from the bytes in the tree, the loader's "file" from
        // the library itself, each installer signed with the update key. The Linux installer's
        // record sits beside the Windows one, under a key of its own.
        const QJsonObject versions =
            readJson(published.filePath(QStringLiteral("api/core-versions"))).toObject();
        const QJsonObject tool = versions[QStringLiteral("kavra-vodavi")].toObject();
        const QStringList recordKeys = withLinuxInstaller
            ? QStringList {QStringLiteral("installer"), QStringLiteral("linux-installer")}
            : QStringList {QStringLiteral("installer")};
        // The signature is copied from the published record rather than computed. The comparison
        // therefore checks every other field exactly, and openssl checks the signature on its own
        // further down.
        QJsonObject expectedTool {{QStringLiteral("version"), QStringLiteral("1.1.3")}};
        for (int i = 0; i < installers.size(); ++i) {
            const QString name = QFileInfo(installers.at(i)).fileName();
            // The space in the Windows installer's name appears as %20 in the URL, while the file
            // in the tree keeps the space.
            expectedTool.insert(
                recordKeys.at(i),
                QJsonObject {{QStringLiteral("url"),
                              QStringLiteral("https://mods.example.org/installer/")
                                  + QString::fromLatin1(QUrl::toPercentEncoding(name))},
                             {QStringLiteral("signature"),
                              tool[recordKeys.at(i)][QStringLiteral("signature")].toString()}});
        }
        // For the mod loader, "file" is the digest of the source library and "archive" is the
        // digest of what the tree holds under mods/mod-loader.
        const QJsonObject expectedVersions {
            {QStringLiteral("kavra-vodavi"), expectedTool},
            {QStringLiteral("mod-loader"),
             QJsonObject {
                 {QStringLiteral("file"), sha256sum(QDir(sources.path()).filePath(loaderLibrary))},
                 {QStringLiteral("archive"),
                  sha256sum(published.filePath(QStringLiteral("mods/mod-loader")))}}}};
        // The whole document is compared, so any extra key or record would fail here.
        QCOMPARE(versions, expectedVersions);
        // A bare library is published wrapped in an archive whose only entry is dinput8.dll.
        QCOMPARE(archiveListing(published.filePath(QStringLiteral("mods/mod-loader"))),
                 QStringList {QStringLiteral("dinput8.dll")});

        for (int i = 0; i < installers.size(); ++i) {
            const QString installerCopy = published.filePath(
                QStringLiteral("installer/") + QFileInfo(installers.at(i)).fileName());
            QCOMPARE(readFile(installerCopy),
                     readFile(QDir(sources.path()).filePath(installers.at(i))));
            const QString signature =
                tool[recordKeys.at(i)][QStringLiteral("signature")].toString();
            // An Ed25519 signature is 64 bytes. Base64 turns that into 22 groups of four
            // characters, 88 in all, and because 64 leaves a remainder of 1 when divided by 3, it
            // ends in two padding signs.
            QCOMPARE(signature.size(), 88);
            QVERIFY(signature.endsWith(QLatin1String("==")));
            const QString signatureFile = target.filePath(QStringLiteral("signature.bin"));
            // The same signature.bin is overwritten for each installer before it is verified.
            writeFile(signatureFile, QByteArray::fromBase64(signature.toLatin1()));
            // Ed25519 signs the whole message, so pkeyutl needs -rawin and reads the published
            // copy in full. The public key comes from update_pub.pem in the test data.
            const ProgramRun verify = runProgram(
                QStringLiteral("openssl"),
                {QStringLiteral("pkeyutl"), QStringLiteral("-verify"), QStringLiteral("-pubin"),
                 QStringLiteral("-inkey"), testDataPath(QStringLiteral("update_pub.pem")),
                 QStringLiteral("-rawin"), QStringLiteral("-in"), installerCopy,
                 QStringLiteral("-sigfile"), signatureFile});
            QVERIFY2(verify.ran, qPrintable(verify.failure));
            QVERIFY2(verify.exitCode == 0, verify.output + verify.errors);
        }

        // The catalogue document, each digest and size as the archive in the tree has them, and
        // the folder's notes; the 7z has none.
        const auto mod = [&](const char *id, const char *name, const char *version) {
            // Each mod's sha256 and size come from the published archive. For the plain mod they
            // therefore describe the zip that the publisher made, not the source folder.
            const QString archive = published.filePath(QStringLiteral("mods/") + QLatin1String(id));
            return QJsonObject {{QStringLiteral("id"), QLatin1String(id)},
                                {QStringLiteral("displayName"), QLatin1String(name)},
                                {QStringLiteral("version"), QLatin1String(version)},
                                {QStringLiteral("sha256"), sha256sum(archive)},
                                {QStringLiteral("size"), QFileInfo(archive).size()}};
        };
        QJsonObject plainMod = mod("plain-mod", "Plain Mod", "1.0");
        // Only the plain mod gets notes, taken from its folder's NOTES file. The 7z carries no
        // NOTES, so archived-mod has no "notes" key at all.
        plainMod.insert(QStringLiteral("notes"), QStringLiteral("Thanks for installing.\n"));
        const QJsonArray expectedCatalogue {
            QJsonObject {{QStringLiteral("name"), QStringLiteral("Visuals")},
                         {QStringLiteral("mods"),
                          QJsonArray {plainMod, mod("archived-mod", "Archived Mod", "2.5")}}},
            QJsonObject {{QStringLiteral("name"), QStringLiteral("Later")},
                         {QStringLiteral("mods"), QJsonArray()}}};
        QCOMPARE(readJson(published.filePath(QStringLiteral("api/modlist"))).toArray(),
                 expectedCatalogue);

        // An archive is published byte for byte; a folder becomes a zip holding what it holds.
        QCOMPARE(readFile(published.filePath(QStringLiteral("mods/archived-mod"))),
                 readFile(QDir(sources.path()).filePath(archivedMod)));
        // Unpacking the zip and diffing it recursively against the source folder checks the nested
        // paths, the non-ASCII name and the empty folder together. diff exits 0 only when nothing
        // differs.
        const QString unpacked = target.filePath(QStringLiteral("unpacked"));
        QDir().mkpath(unpacked);
        const ProgramRun bsdtar =
            runProgram(QStringLiteral("bsdtar"),
                       {QStringLiteral("-xf"), published.filePath(QStringLiteral("mods/plain-mod")),
                        QStringLiteral("-C"), unpacked});
        QVERIFY2(bsdtar.ran && bsdtar.exitCode == 0, qPrintable(bsdtar.failure + bsdtar.errors));
        const ProgramRun diff = runProgram(
            QStringLiteral("diff"),
            {QStringLiteral("-r"), QDir(sources.path()).filePath(plainFolder), unpacked});
        QVERIFY2(diff.ran && diff.exitCode == 0, qPrintable(diff.failure + diff.output));

        // A web server reads the tree as its own user.
        for (const QString &entry : entriesBelow(tree)) {
            // Folders need read and execute for others so that they can be listed and entered,
            // while files need only read for others.
            const QFileInfo info(published.filePath(entry));
            const QFile::Permissions needed = info.isDir() ? (QFile::ReadOther | QFile::ExeOther)
                                                           : QFile::Permissions(QFile::ReadOther);
            QVERIFY2((info.permissions() & needed) == needed, qPrintable(entry));
        }
    }

    // What gzip_static and brotli_static send in the document's place.
    void compressesEachDocument_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("header");

        // Deflate, no flags (no file name), the time 0: the same document, the same bytes.
        const QByteArray gzipHeader("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8);
        // Each document gets a gzip row and a brotli row. The brotli row's header is empty, which
        // every file starts with, so that row checks only the round trip.
        for (const char *document : {"api/core-versions", "api/modlist"}) {
            QTest::addRow("%s.gz", document) << document << "gzip"
                                             << ".gz" << gzipHeader;
            QTest::addRow("%s.br", document) << document << "brotli"
                                             << ".br" << QByteArray();
        }
    }

    void compressesEachDocument()
    {
        QFETCH(QString, document);
        QFETCH(QString, tool);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, header);

        QTemporaryDir target;
        const QDir tree(target.filePath(QStringLiteral("tree")));
        const ProgramRun run = publish(manifest(), sources.path(), tree.path(), baseUrl);
        QVERIFY2(run.ran, qPrintable(run.failure));
        QVERIFY2(run.exitCode == 0, run.errors);

        // document plus suffix names the compressed copy beside the document, for example
        // api/modlist.gz beside api/modlist.
        const QString compressed = tree.filePath(document + suffix);
        QVERIFY(readFile(compressed).startsWith(header));
        // gzip and brotli both take -d to decompress and -c to write to stdout, so one form of
        // call serves both rows.
        const ProgramRun decompress = runProgram(tool, {QStringLiteral("-dc"), compressed});
        QVERIFY2(failureOf(decompress).isEmpty(), qPrintable(failureOf(decompress)));
        const QByteArray original = readFile(tree.filePath(document));
        // A non-empty original stops two empty files from matching trivially.
        QVERIFY(!original.isEmpty());
        QCOMPARE(decompress.output, original);
    }

    // Two publishes through the link the web server's root points at: what stayed the same is
    // the very file the previous tree served, so its ETag and Last-Modified stay too.
    void keepsWhatDidNotChange_data()
    {
        QTest::addColumn<QJsonObject>("second");
        QTest::addColumn<QStringList>("report");

        // Every row starts from the same first publish, and the report lists the lines printed
        // after "Published to" in order.
        QTest::newRow("nothing changed")
            << withSecondMod(archivedModAt("2.5", "one.tar"))
            << QStringList {"Version document: unchanged", "Archives: 3 kept"};
        QTest::newRow("a mod's new version")
            << withSecondMod(archivedModAt("2.6", "two.tar"))
            << QStringList {"Updated: archived-mod 2.5 -> 2.6", "Version document: unchanged",
                            "Archives: 2 kept, 1 new"};
        // The version stays the same but the archive changes, and the two tars are the same size.
        // Only their content can tell the two archives apart.
        QTest::newRow("a mod's new archive, same version")
            << withSecondMod(archivedModAt("2.5", "two.tar"))
            << QStringList {"Updated: archived-mod new archive", "Version document: unchanged",
                            "Archives: 2 kept, 1 new"};
        // archived-mod is replaced by "fresh", which uses two.tar, and the release version is
        // raised. The version document changes, and "fresh" counts as the one new archive.
        QJsonObject replaced = withSecondMod(archiveEntry(QStringLiteral("fresh"), "two.tar"));
        QJsonObject release = replaced[QStringLiteral("release")].toObject();
        release.insert(QStringLiteral("version"), QStringLiteral("1.1.4"));
        replaced.insert(QStringLiteral("release"), release);
        QTest::newRow("a mod replaced, a new release")
            << replaced
            << QStringList {"Added: fresh", "Removed: archived-mod", "Version document: changed",
                            "Archives: 2 kept, 1 new"};
    }

    void keepsWhatDidNotChange()
    {
        QFETCH(QJsonObject, second);
        QFETCH(QStringList, report);

        QTemporaryDir target;
        const QString link = target.filePath(QStringLiteral("current"));
        const QString one = target.filePath(QStringLiteral("one"));
        const QString two = target.filePath(QStringLiteral("two"));
        // The first publish always uses one.tar at version 2.5, so each row differs from that
        // baseline only in what it changes.
        const ProgramRun first = publish(withSecondMod(archivedModAt("2.5", "one.tar")),
                                         sources.path(), one, live(link));
        QVERIFY2(first.ran, qPrintable(first.failure));
        QVERIFY2(first.exitCode == 0, first.errors);
        // The link holds the bare folder name, relative to where it sits, not an absolute path.
        QCOMPARE(linkText(link), QStringLiteral("one"));

        const ProgramRun run = publish(second, sources.path(), two, live(link));
        QVERIFY2(run.ran, qPrintable(run.failure));
        QVERIFY2(run.exitCode == 0, run.errors);
        QCOMPARE(QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList {QStringLiteral("Published to ") + two} + report);
        QCOMPARE(linkText(link), QStringLiteral("two"));
        // Hidden and system entries are listed too, so nothing but the link and the two trees may
        // be left in the target folder.
        QCOMPARE(
            QDir(target.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"current", "one", "two"}));

        // Each file equal to its previous counterpart is that file; each changed one is another
        // file, and dated in another second, though the two publishes share one.
        for (const QString &file : filesUnder(two)) {
            const QString previous = QDir(one).filePath(file);
            // A file that is new in the second tree has no earlier counterpart to compare with.
            if (!QFileInfo::exists(previous))
                continue;
            const struct stat before = statusOf(previous);
            const struct stat now = statusOf(QDir(two).filePath(file));
            const bool unchanged = readFile(previous) == readFile(QDir(two).filePath(file));
            // The check works both ways: equal content must mean the same inode as the earlier
            // file, and different content must mean a different inode.
            QVERIFY2((before.st_ino == now.st_ino) == unchanged, qPrintable(file));
            // A changed file must also have a different whole-second mtime from its counterpart,
            // even when both publishes run within the same second.
            if (!unchanged)
                QVERIFY2(before.st_mtime != now.st_mtime, qPrintable(file));
        }
    }

    // A refused or failed publish leaves the link, and all beside it, as it was.
    void leavesTheLiveLinkAlone_data()
    {
        QTest::addColumn<QString>("linkTarget"); // empty: a real folder instead of a link
        QTest::addColumn<QJsonObject>("manifest");
        QTest::addColumn<QString>("message");

        // A mod whose folder does not exist, so the fourth row's publish fails on the catalogue
        // rather than on the link.
        QJsonObject missing = modEntry("missing");
        missing.insert(QStringLiteral("folder"), QStringLiteral("no-such-folder"));
        QTest::newRow("a real folder") << "" << manifest() << "current: not a symbolic link";
        QTest::newRow("a link to a file")
            << "one/api/modlist" << manifest() << "current: a symbolic link to no folder";
        QTest::newRow("a link to nothing")
            << "gone" << manifest() << "current: a symbolic link to no folder";
        QTest::newRow("a publish that fails")
            << "one" << withMods({modEntry("fine"), missing}) << "no-such-folder: not a folder";
    }

    void leavesTheLiveLinkAlone()
    {
        QFETCH(QString, linkTarget);
        QFETCH(QJsonObject, manifest);
        QFETCH(QString, message);

        QTemporaryDir target;
        const ProgramRun first = publish(CatalogueSources::manifest(), sources.path(),
                                         target.filePath(QStringLiteral("one")), baseUrl);
        QVERIFY2(first.ran && first.exitCode == 0, qPrintable(first.failure + first.errors));
        const QString link = target.filePath(QStringLiteral("current"));
        // When linkTarget is empty, writing a file below current makes current a real folder
        // holding a hand-written modlist.
        if (linkTarget.isEmpty())
            writeFile(link + QStringLiteral("/api/modlist"), "served by hand");
        else
            QVERIFY(QFile::link(linkTarget, link));
        // Taken once the first tree and the link are in place, so the comparison covers only what
        // the refused publish might have changed.
        const Tree before = readTree(target.path());

        const ProgramRun run =
            publish(manifest, sources.path(), target.filePath(QStringLiteral("two")), live(link));
        QVERIFY2(run.ran, qPrintable(run.failure));
        // A refusal exits with 1, prints nothing to stdout and names its cause on stderr.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(message.toUtf8()), run.errors);
        QCOMPARE(run.output, QByteArray());
        QCOMPARE(readTree(target.path()), before);
        // A real folder has no link text to compare.
        if (!linkTarget.isEmpty())
            QCOMPARE(linkText(link), linkTarget);
    }

    void takesTheLoaderInEachForm_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("publishedAsItIs");

        // A bare library is wrapped into an archive, so its published bytes differ from the
        // source. The two archives are published unchanged.
        QTest::newRow("bare library") << loaderLibrary << false;
        QTest::newRow("zip with the library and more") << "loader.zip" << true;
        QTest::newRow("tar.gz naming ./dinput8.dll") << "loader.tar.gz" << true;
    }

    void takesTheLoaderInEachForm()
    {
        QFETCH(QString, source);
        QFETCH(bool, publishedAsItIs);

        QTemporaryDir target;
        const QString tree = target.filePath(QStringLiteral("tree"));
        // With no categories and no release, the version document holds only "mod-loader" and the
        // catalogue is an empty array. No --base-url is passed, since only a release needs one.
        QJsonObject loaderOnly = withCategories(QJsonArray());
        loaderOnly.insert(QStringLiteral("modLoader"), source);
        loaderOnly.remove(QStringLiteral("release"));
        const ProgramRun run = publish(loaderOnly, sources.path(), tree);
        QVERIFY2(run.ran, qPrintable(run.failure));
        QVERIFY2(run.exitCode == 0, run.errors);

        const QString archive = QDir(tree).filePath(QStringLiteral("mods/mod-loader"));
        const QJsonObject versions =
            readJson(QDir(tree).filePath(QStringLiteral("api/core-versions"))).toObject();
        // Whatever the form, "file" is the digest of the library itself. It is the same in all
        // three rows because the archives hold the same library bytes.
        const QJsonObject expected {
            {QStringLiteral("mod-loader"),
             QJsonObject {
                 {QStringLiteral("file"), sha256sum(QDir(sources.path()).filePath(loaderLibrary))},
                 {QStringLiteral("archive"), sha256sum(archive)}}}};
        QCOMPARE(versions, expected);
        if (publishedAsItIs)
            QCOMPARE(readFile(archive), readFile(QDir(sources.path()).filePath(source)));
        QCOMPARE(readJson(QDir(tree).filePath(QStringLiteral("api/modlist"))).toArray(),
                 QJsonArray());
    }

    // The notes of an archive published as it is, read as the installation reads its "NOTES".
    void readsTheNotesOfAnArchive_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QJsonValue>("notes"); // undefined when absent

        // The CRLF line ends come back as LF, the nested sub/NOTES is ignored, and the markup is
        // kept as plain text.
        QTest::newRow("./NOTES in CRLF beside a nested one")
            << "noted.tar.gz" << QJsonValue("Fish & <b>Chips</b>\nSecond line\n");
        // Exactly 64 KiB is kept whole; one byte more is refused in refusesAndLeavesNothing.
        QTest::newRow("NOTES of 64 KiB") << "exact.zip" << QJsonValue(QString(notesLimit, 'n'));
        QTest::newRow("NOTES a symbolic link") << "linked.tar" << QJsonValue(QJsonValue::Undefined);
    }

    void readsTheNotesOfAnArchive()
    {
        QFETCH(QString, archive);
        QFETCH(QJsonValue, notes);

        QTemporaryDir target;
        const QString tree = target.filePath(QStringLiteral("tree"));
        QJsonObject manifest = withMods({archiveEntry(QStringLiteral("noted"), archive)});
        // Dropping the release lets the publish run without --base-url.
        manifest.remove(QStringLiteral("release"));
        const ProgramRun run = publish(manifest, sources.path(), tree);
        QVERIFY2(run.ran, qPrintable(run.failure));
        QVERIFY2(run.exitCode == 0, run.errors);

        // The single mod of the single "Only" category. If it has no "notes" key, value() returns
        // an undefined QJsonValue, which matches the expectation in the linked row.
        const QJsonObject mod = readJson(QDir(tree).filePath(
            QStringLiteral("api/modlist")))[0][QStringLiteral("mods")][0]
                                    .toObject();
        QCOMPARE(mod.value(QStringLiteral("notes")), notes);
        // An archive published as it is keeps its size, so the catalogue's size equals that of the
        // source archive.
        QCOMPARE(mod.value(QStringLiteral("size")),
                 QJsonValue(QFileInfo(QDir(sources.path()).filePath(archive)).size()));
    }

    void refusesAndLeavesNothing_data()
    {
        QTest::addColumn<QJsonObject>("manifest");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");

        const QStringList base {QStringLiteral("--base-url"),
                                QStringLiteral("https://mods.example.org")};
        // Each message is matched as a part of stderr, so it only needs to be a distinctive part
        // of the tool's text.
        const QString badCharacters = QStringLiteral("ids may only hold the letters A-Z and a-z");
        // Ids with a slash, a space, bytes outside ASCII, nothing at all, a percent sign or a
        // backslash all fail the same character rule.
        for (const char *id : {"a/b", "a b", "caf\xc3\xa9", "", "a%2e", "a\\b"})
            QTest::addRow("id \"%s\"", id)
                << withMods({modEntry(QString::fromUtf8(id))}) << base << badCharacters;
        // A pattern anchored with "$" alone would let a final line break through.
        QTest::newRow("id ending in a line break")
            << withMods({modEntry("plain\n")}) << base << badCharacters;
        QTest::newRow("id .") << withMods({modEntry(".")}) << base
                              << "\".\" and \"..\" name folders";
        QTest::newRow("id ..") << withMods({modEntry("..")}) << base
                               << "\".\" and \"..\" name folders";
        // mods/mod-loader is where the loader's archive goes. The check ignores case, as the next
        // row shows.
        QTest::newRow("reserved id") << withMods({modEntry("mod-loader")}) << base
                                     << "\"mod-loader\" is reserved for the mod loader";
        QTest::newRow("reserved id, other case") << withMods({modEntry("Mod-Loader")}) << base
                                                 << "\"mod-loader\" is reserved for the mod loader";
        // The message names both positions, the later duplicate first.
        QTest::newRow("duplicate id")
            << withMods({modEntry("twin"), modEntry("twin")}) << base
            << "mod id \"twin\" at categories[0].mods[1]: already used at categories[0].mods[0]";
        QTest::newRow("duplicate id in another category")
            << withCategories(
                   {QJsonObject {{"name", "A"}, {"mods", QJsonArray {modEntry("twin")}}},
                    QJsonObject {{"name", "B"}, {"mods", QJsonArray {modEntry("twin")}}}})
            << base
            << "mod id \"twin\" at categories[1].mods[0]: already used at categories[0].mods[0]";
        // Ids are compared without regard to case, so twin and Twin collide.
        QTest::newRow("ids differing in case")
            << withMods({modEntry("twin"), modEntry("Twin")}) << base
            << "ids that differ only in case count as the same";
        QTest::newRow("id not a string")
            << withMods({modEntry(7)}) << base << "categories[0].mods[0]: \"id\" must be a string";

        QJsonObject both = modEntry("both");
        both.insert(QStringLiteral("archive"), archivedMod);
        QTest::newRow("folder and archive")
            << withMods({both}) << base << "either \"folder\" or \"archive\"";
        QJsonObject missing = modEntry("missing");
        missing.insert(QStringLiteral("folder"), QStringLiteral("no-such-folder"));
        // The first mod is already written when the second fails.
        QTest::newRow("missing folder")
            << withMods({modEntry("fine"), missing}) << base << "no-such-folder: not a folder";
        // over.tar's NOTES is one byte larger than 64 KiB.
        QTest::newRow("NOTES over 64 KiB") << withMods({archiveEntry("big", "over.tar")}) << base
                                           << "over.tar: its \"NOTES\" is larger than 64 KiB";
        QTest::newRow("mod archive that is no archive")
            << withMods({archiveEntry("text", plainFolder + "/readme.txt")}) << base
            << "readme.txt: Unrecognized archive format";
        // nested.zip holds dinput8.dll only under sub/, which does not count as the root.
        QTest::newRow("loader archive without a root dinput8.dll")
            << with("modLoader", "nested.zip") << base << "holds no \"dinput8.dll\" at its root";
        QTest::newRow("missing loader")
            << with("modLoader", "no-such-loader.zip") << base << "no-such-loader.zip: not a file";
        QTest::newRow("loader that is no archive")
            << with("modLoader", plainFolder + "/readme.txt") << base
            << "readme.txt: Unrecognized archive format";
        QJsonObject rsaRelease = manifest()[QStringLiteral("release")].toObject();
        rsaRelease.insert(QStringLiteral("signingKey"), testDataPath(QStringLiteral("server.key")));
        QTest::newRow("signing key not Ed25519")
            << with("release", rsaRelease) << base << "not an Ed25519 key";
        QJsonObject twinInstallers = manifest()[QStringLiteral("release")].toObject();
        // plain/../ leads back to the Windows installer's own path, so both installers would share
        // one file name under installer/.
        twinInstallers.insert(QStringLiteral("linuxInstaller"), plainFolder + "/../" + installer);
        QTest::newRow("installers of the same name")
            << with("release", twinInstallers) << base
            << "another installer of the release has the same file name";
        QJsonObject missingLinuxInstaller = manifest()[QStringLiteral("release")].toObject();
        missingLinuxInstaller.insert(QStringLiteral("linuxInstaller"), QStringLiteral("no.run"));
        QTest::newRow("missing Linux installer")
            << with("release", missingLinuxInstaller) << base << "no.run: not a file";
        // A manifest with a release needs --base-url; the tests that drop the release run without
        // it.
        QTest::newRow("release without a base URL")
            << manifest() << QStringList() << "a release needs --base-url";
        QTest::newRow("base URL without a scheme")
            << manifest()
            << QStringList {QStringLiteral("--base-url"), QStringLiteral("mods.example.org")}
            << "--base-url \"mods.example.org\"";
        // An http address is refused and the message asks for the https one.
        QTest::newRow("base URL over http")
            << manifest()
            << QStringList {QStringLiteral("--base-url"), QStringLiteral("http://mods.example.org")}
            << "give the https address";
        // A leading "v" makes the release version fail the version check.
        QJsonObject unorderedRelease = manifest()[QStringLiteral("release")].toObject();
        unorderedRelease.insert(QStringLiteral("version"), QStringLiteral("v1.2"));
        QTest::newRow("release version that is not a version")
            << with("release", unorderedRelease) << base << "\"version\" must be a version";
        QJsonObject noLoader = manifest();
        noLoader.remove(QStringLiteral("modLoader"));
        QTest::newRow("no mod loader") << noLoader << base << "\"modLoader\" must be a string";
    }

    void refusesAndLeavesNothing()
    {
        QFETCH(QJsonObject, manifest);
        QFETCH(QStringList, options);
        QFETCH(QString, message);

        QTemporaryDir target;
        // Each row publishes into target/tree, which must not exist afterwards.
        const ProgramRun run =
            publish(manifest, sources.path(), target.filePath(QStringLiteral("tree")), options);
        QVERIFY2(run.ran, qPrintable(run.failure));
        QCOMPARE(run.exitCode, 1);
        const QString errors = QString::fromUtf8(run.errors);
        // Every refusal message begins with the tool's name and a colon.
        QVERIFY2(errors.startsWith(QLatin1String("vodavi-publish: ")) && errors.contains(message),
                 qPrintable(errors));
        QCOMPARE(run.output, QByteArray());
        // Nothing at all is left in target, not even an empty tree folder.
        QCOMPARE(entriesBelow(target.path()), QStringList());
    }

    void refusesAManifestThatIsNotJson()
    {
        QTemporaryDir target;
        const QString manifestPath = target.filePath(QStringLiteral("manifest.json"));
        // A manifest that breaks off partway through the object.
        writeFile(manifestPath, "{ \"modLoader\": ");
        // Runs the tool directly rather than through publish(), which would overwrite this
        // manifest.json with valid JSON.
        const ProgramRun run = runProgram(QStringLiteral(VODAVI_PUBLISH_BINARY),
                                          {manifestPath, target.filePath(QStringLiteral("tree"))});
        QVERIFY2(run.ran, qPrintable(run.failure));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("not valid JSON"), run.errors);
        // Only the broken manifest remains beside where the tree would have gone.
        QCOMPARE(entriesBelow(target.path()), QStringList {QStringLiteral("manifest.json")});
    }

    void leavesAnExistingOutputAlone()
    {
        QTemporaryDir target;
        const QString tree = target.filePath(QStringLiteral("tree"));
        // A tree that already exists, even a partial one, is refused rather than merged into, and
        // its file keeps its old bytes.
        writeFile(tree + QStringLiteral("/api/modlist"), "old");
        const ProgramRun run =
            publish(manifest(), sources.path(), tree,
                    {QStringLiteral("--base-url"), QStringLiteral("https://mods.example.org")});
        QVERIFY2(run.ran, qPrintable(run.failure));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("already exists; publish into a new folder"), run.errors);
        QCOMPARE(entriesBelow(target.path()),
                 QStringList({"tree", "tree/api", "tree/api/modlist"}));
        QCOMPARE(readFile(tree + QStringLiteral("/api/modlist")), QByteArray("old"));
    }

    void helpDocumentsTheManifest()
    {
        const ProgramRun run =
            runProgram(QStringLiteral(VODAVI_PUBLISH_BINARY), {QStringLiteral("--help")});
        QVERIFY2(run.ran, qPrintable(run.failure));
        QCOMPARE(run.exitCode, 0);
        // Each term is checked as a part of the help text on stdout. Together they cover the
        // manifest keys, the tree layout, the notes limit, the server compression modules and the
        // report wording.
        for (const char *term :
             {"\"modLoader\"", "\"signingKey\"", "\"linuxInstaller\"", "\"categories\"",
              "\"folder\"", "\"archive\"", "--base-url", "mods/<id>", "api/core-versions",
              "api/modlist", "\"size\"", "\"notes\"", "\"NOTES\"", "64 KiB", "gzip_static",
              "brotli_static", "--live", "Updated", "new archive"})
            QVERIFY2(run.output.contains(term), term);
    }

private:
    // Made once and removed with its contents when the test object is destroyed after the last
    // test.
    QTemporaryDir sources;
};

VODAVI_TEST_MAIN(PublishTest)
#include "tst_publish.moc"
