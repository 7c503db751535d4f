/*
 * Builds the static API tree in a temporary folder beside the output and then moves it into place.
 * The steps run in this order: the mod loader's archive, the release's installers if the manifest
 * has a release, each catalogue mod's archive, then the two JSON documents, each with gzip and
 * brotli copies. Every digest and size is read back from the file as written into the tree. Any
 * failure throws PublishError, and because the temporary folder is removed on the way out, a
 * failed publish leaves nothing behind. With a live link, unchanged files are taken over from the
 * previous tree, and the link is switched only after the rename.
 */
#include "ApiTree.h"

#include "ArchiveNotes.h"
#include "BrotliCompression.h"
#include "GzipCompression.h"
#include "InstallerSignature.h"
#include "KeptFiles.h"
#include "LiveLink.h"
#include "ModLoaderArchive.h"
#include "PublishError.h"
#include "ZipWriter.h"
#include "base/crypto/FileDigest.h"
#include "base/records/ModArchiveLayout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The mod loader's archive lies under mods/ like any mod's, and its record goes under this key in
// core-versions.
const QString modLoaderId = QStringLiteral("mod-loader");

// For example, id "night-market" gives "<tree>/mods/night-market".
QString archivePath(const QDir &tree, const QString &id)
{
    return tree.filePath(QStringLiteral("mods/") + id);
}

void copyFile(const QString &source, const QString &target)
{
    // Checked first so that a folder or a missing path gets a plain message rather than the copy's
    // error text.
    if (!QFileInfo(source).isFile())
        throw PublishError(source + QStringLiteral(": not a file"));
    QFile file(source);
    // QFile::copy does not overwrite, so an archive name already present in mods/ fails here.
    if (!file.copy(target))
        throw PublishError(source + QStringLiteral(": cannot be copied to ") + target
                           + QStringLiteral(": ") + file.errorString());
}

// Throws instead of returning empty, so no record ever carries an empty digest.
QString fileSha256(const QString &path)
{
    QFile file(path);
    const QString digest = file.open(QIODevice::ReadOnly) ? sha256OfFile(file) : QString();
    if (digest.isEmpty())
        throw PublishError(path + QStringLiteral(": ") + file.errorString());
    return digest;
}

// A .dll, in any letter case, is packed into an archive under modLoaderFileName; anything else is
// taken as a finished archive and copied. The record pairs the library's digest with the
// archive's.
QJsonObject publishModLoader(const QString &source, const QDir &tree)
{
    const QString archive = archivePath(tree, modLoaderId);
    if (source.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        packSingleFile(source, modLoaderFileName, archive);
    else
        copyFile(source, archive);
    return {{QStringLiteral("file"), modLoaderLibrarySha256(archive, source)},
            {QStringLiteral("archive"), fileSha256(archive)}};
}

QJsonObject publishMod(const ModSource &mod, const QDir &tree)
{
    const QString archive = archivePath(tree, mod.id);
    if (mod.isFolder)
        packFolder(mod.path, archive);
    else
        copyFile(mod.path, archive);
    // Digest and size are read from the archive after it is in the tree, so they describe exactly
    // what gets served.
    QJsonObject record {{QStringLiteral("id"), mod.id},
                        {QStringLiteral("displayName"), mod.displayName},
                        {QStringLiteral("version"), mod.version},
                        {QStringLiteral("sha256"), fileSha256(archive)},
                        {QStringLiteral("size"), QFileInfo(archive).size()}};
    // Read from the archive as published, a folder's zip included: what the installation shows.
    if (const std::optional<QString> notes = archiveNotes(archive, mod.path))
        record.insert(QStringLiteral("notes"), *notes);
    // The "notes" key is absent when the archive has no notes.
    return record;
}

QJsonArray publishCatalogue(const QVector<CategorySource> &categories, const QDir &tree)
{
    // Categories and their mods keep the manifest's order, and each mod's archive is written as
    // its record is built.
    QJsonArray catalogue;
    for (const CategorySource &category : categories) {
        QJsonArray mods;
        for (const ModSource &mod : category.mods)
            mods.append(publishMod(mod, tree));
        catalogue.append(
            QJsonObject {{QStringLiteral("name"), category.name}, {QStringLiteral("mods"), mods}});
    }
    return catalogue;
}

// The copy in the tree is what is signed, and what the address serves.
QJsonObject publishInstaller(const QString &source, const QString &signingKey,
                             const QString &baseUrl, const QDir &tree)
{
    const QString name = QFileInfo(source).fileName();
    const QString installer = tree.filePath(QStringLiteral("installer/") + name);
    // Two installers with the same file name would share one path; the second is refused rather
    // than copied over the first.
    if (QFileInfo::exists(installer))
        throw PublishError(source
                           + QStringLiteral(": another installer of the release has the "
                                            "same file name"));
    copyFile(source, installer);
    // The name is percent-encoded in the address: "Setup 1.2.exe" becomes
    // ".../installer/Setup%201.2.exe".
    const QString url = baseUrl + QStringLiteral("/installer/")
        + QString::fromLatin1(QUrl::toPercentEncoding(name));
    return {{QStringLiteral("url"), url},
            {QStringLiteral("signature"), installerSignature(installer, signingKey)}};
}

QJsonObject publishRelease(const ReleaseSource &release, const QString &baseUrl, const QDir &tree)
{
    // Both installers are signed with the same key; the Linux one is added only when the manifest
    // names one.
    QJsonObject record {{QStringLiteral("version"), release.version},
                        {QStringLiteral("installer"),
                         publishInstaller(release.installer, release.signingKey, baseUrl, tree)}};
    if (!release.linuxInstaller.isEmpty())
        record.insert(QStringLiteral("linux-installer"),
                      publishInstaller(release.linuxInstaller, release.signingKey, baseUrl, tree));
    return record;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // NewOnly makes the open fail if the file exists, so nothing is ever overwritten; the flush
    // makes a write error show here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || file.write(content) != content.size() || !file.flush())
        throw PublishError(path + QStringLiteral(": ") + file.errorString());
}

void writeDocument(const QString &path, const QJsonDocument &document)
{
    // Three files result from this: the indented JSON at path, then path.gz and path.br holding
    // the same bytes compressed.
    const QByteArray content = document.toJson(QJsonDocument::Indented);
    writeFile(path, content);
    writeFile(path + QStringLiteral(".gz"), gzipCompressed(content));
    writeFile(path + QStringLiteral(".br"), brotliCompressed(content));
}

// Ids may begin with a dot.
QStringList archivesIn(const QDir &tree)
{
    // Hidden is needed for ids that begin with a dot; the list includes the mod loader.
    QStringList archives =
        QDir(tree.filePath(QStringLiteral("mods"))).entryList(QDir::Files | QDir::Hidden);
    for (QString &name : archives)
        name.prepend(QStringLiteral("mods/"));
    return archives;
}

void makeDirectory(const QDir &tree, const QString &name)
{
    if (!tree.mkdir(name))
        throw PublishError(tree.filePath(name) + QStringLiteral(": cannot be created"));
}

void makeWorldReadable(const QString &root)
{
    // Folders get 0755 and files 0644.
    const auto folderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOther;
    const auto fileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther;
    bool allSet = QFile::setPermissions(root, folderMode);
    QDirIterator walk(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // The call comes before "&& allSet" so that it is never skipped: every entry is tried, and
        // one error is thrown at the end.
        allSet =
            QFile::setPermissions(path, walk.fileInfo().isDir() ? folderMode : fileMode) && allSet;
    }
    if (!allSet)
        throw PublishError(root + QStringLiteral(": permissions cannot be set"));
}

} // namespace

PublishedTree publishApiTree(const Manifest &manifest, const QString &baseUrl,
                             const QString &outputPath, const QString &liveLink)
{
    // Made absolute and cleaned, so "out/" and "out" name the same target. isSymLink catches a
    // dangling link, which exists() reports as missing.
    const QFileInfo output(QDir::cleanPath(QFileInfo(outputPath).absoluteFilePath()));
    if (output.exists() || output.isSymLink())
        throw PublishError(output.filePath()
                           + QStringLiteral(": already exists; publish into a new folder"));
    if (!output.dir().exists())
        throw PublishError(output.path() + QStringLiteral(": no such folder"));
    std::optional<LiveLink> live;
    if (!liveLink.isEmpty())
        live.emplace(liveLink, output.filePath());

    // A hidden sibling named after the output, for example "/srv/api-7" gives
    // "/srv/.api-7.partial-ab12Cd". It shares the output's parent, so the final rename stays
    // within one folder.
    QTemporaryDir building(output.path() + QStringLiteral("/.") + output.fileName()
                           + QStringLiteral(".partial-XXXXXX"));
    if (!building.isValid())
        throw PublishError(output.path() + QStringLiteral(": ") + building.errorString());
    const QDir tree(building.path());
    makeDirectory(tree, QStringLiteral("api"));
    makeDirectory(tree, QStringLiteral("mods"));

    QJsonObject versions;
    // The mod loader is published first, then the release, then the catalogue; the installer
    // folder exists only with a release.
    versions.insert(modLoaderId, publishModLoader(manifest.modLoader, tree));
    if (manifest.release) {
        makeDirectory(tree, QStringLiteral("installer"));
        versions.insert(QStringLiteral("kavra-vodavi"),
                        publishRelease(*manifest.release, baseUrl, tree));
    }
    const QJsonArray catalogue = publishCatalogue(manifest.categories, tree);

    writeDocument(tree.filePath(QStringLiteral("api/core-versions")), QJsonDocument(versions));
    writeDocument(tree.filePath(QStringLiteral("api/modlist")), QJsonDocument(catalogue));
    // Done after every file is written, so each one gets its mode.
    makeWorldReadable(building.path());

    // previousTree and keptFiles stay empty unless a live link already pointed at a tree.
    PublishedTree published {catalogue, archivesIn(tree), std::nullopt, {}};
    if (live && live->previousTree()) {
        published.previousTree = live->previousTree();
        published.keptFiles = keepUnchangedFiles(building.path(), *published.previousTree);
    }

    // A single rename, so outputPath shows either the whole tree or nothing.
    if (!QDir().rename(building.path(), output.filePath()))
        throw PublishError(output.filePath()
                           + QStringLiteral(": the tree cannot be moved into place"));
    if (live) {
        try {
            live->switchToTree();
        } catch (const PublishError &) {
            // Back to where its temporary folder removes it: a failed publish leaves nothing.
            QDir().rename(output.filePath(), building.path());
            throw;
        }
    }
    // Reached only when every step succeeded; building.path() no longer names anything, and
    // turning off removal keeps the destructor from acting on it.
    building.setAutoRemove(false);
    return published;
}
