/*
 * Builds the catalogue sources on disk and wraps the two external programs that the publish tests
 * rely on. make() writes the plain mod's files, packs the "archived" folder into the 7z with
 * bsdtar, then writes filler loader and installer files. manifest() names those same relative
 * paths, so make() must have run in the folder that is later passed to publish() as its working
 * folder. publish() writes the manifest as manifest.json into that folder and runs vodavi-publish
 * there, and sha256sum() gives the digests that the tests compare against.
 */
#include "CatalogueSources.h"

#include "TestData.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace CatalogueSources {

// Creates any missing parent folders first. If the file cannot be opened or is written short,
// qFatal aborts the whole test program, so a half-made source never reaches a test.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that is missing or unreadable reads as an empty array, which cannot be told apart from an
// empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString make(const QString &folder)
{
    const QDir root(folder);
    writeFile(root.filePath(plainFolder + QStringLiteral("/readme.txt")), "Plain mod\n");
    writeFile(root.filePath(plainFolder + QStringLiteral("/NOTES")), "Thanks for installing.\n");
    // The non-ASCII name sits two folders deep, so the zip made from this folder is checked on
    // nested paths and on the name's encoding at once.
    writeFile(root.filePath(plainFolder + QStringLiteral("/textures/sky/\u00dcbung.dds")),
              QByteArray(3000, 'S'));
    // The folder is made with no file in it, so the recursive diff of the unpacked zip also checks
    // that an empty folder survives publishing.
    root.mkpath(plainFolder + QStringLiteral("/textures/empty"));

    writeFile(root.filePath(QStringLiteral("archived/data/night.txt")), "Night sky\n");
    writeFile(root.filePath(QStringLiteral("archived/DELETE")), "data/old.txt\n");
    // bsdtar runs inside "archived", so the archive's entries are DELETE and data/night.txt
    // without the folder prefix. The archive itself is written at the root as archivedMod.
    const ProgramRun bsdtar =
        runProgram(QStringLiteral("bsdtar"),
                   {QStringLiteral("--format"), QStringLiteral("7zip"), QStringLiteral("-cf"),
                    root.filePath(archivedMod), QStringLiteral("DELETE"), QStringLiteral("data")},
                   root.filePath(QStringLiteral("archived")));
    // A missing or failing bsdtar is reported rather than fatal: the caller gets its failure text
    // followed by bsdtar's stderr.
    if (!bsdtar.ran || bsdtar.exitCode != 0)
        return bsdtar.failure + QString::fromLocal8Bit(bsdtar.errors);

    // The sizes only make each file non-trivial; the contents are repeated filler bytes.
    writeFile(root.filePath(loaderLibrary), "MZ loader " + QByteArray(5000, 'L'));
    writeFile(root.filePath(installer), "MZ installer " + QByteArray(70000, 'I'));
    // The Linux installer begins with a shell line. An empty string returned from here means every
    // source was made.
    writeFile(root.filePath(linuxInstaller), "#!/bin/sh\n# installer\n" + QByteArray(70000, 'L'));
    return QString();
}

QJsonObject manifest()
{
    const QJsonObject plain {{QStringLiteral("id"), QStringLiteral("plain-mod")},
                             {QStringLiteral("displayName"), QStringLiteral("Plain Mod")},
                             {QStringLiteral("version"), QStringLiteral("1.0")},
                             {QStringLiteral("folder"), plainFolder}};
    const QJsonObject archived {{QStringLiteral("id"), QStringLiteral("archived-mod")},
                                {QStringLiteral("displayName"), QStringLiteral("Archived Mod")},
                                {QStringLiteral("version"), QStringLiteral("2.5")},
                                {QStringLiteral("archive"), archivedMod}};
    const QJsonObject release {
        {QStringLiteral("version"), QStringLiteral("1.1.3")},
        {QStringLiteral("installer"), installer},
        {QStringLiteral("signingKey"), testDataPath(QStringLiteral("update.key"))}};
    const QJsonArray categories {
        QJsonObject {{QStringLiteral("name"), QStringLiteral("Visuals")},
                     {QStringLiteral("mods"), QJsonArray {plain, archived}}},
        QJsonObject {{QStringLiteral("name"), QStringLiteral("Later")},
                     {QStringLiteral("mods"), QJsonArray()}}};
    return {{QStringLiteral("modLoader"), loaderLibrary},
            {QStringLiteral("release"), release},
            {QStringLiteral("categories"), categories}};
}

// The manifest always overwrites folder/manifest.json, and the tool runs with folder as its
// working directory, so the relative paths in the manifest resolve against the sources. The
// options come before the manifest path and the output path.
ProgramRun publish(const QJsonObject &manifest, const QString &folder, const QString &output,
                   const QStringList &options)
{
    const QString manifestPath = QDir(folder).filePath(QStringLiteral("manifest.json"));
    writeFile(manifestPath, QJsonDocument(manifest).toJson());
    return runProgram(QStringLiteral(VODAVI_PUBLISH_BINARY),
                      options + QStringList {manifestPath, output}, folder);
}

// sha256sum prints the hex digest first, so its first 64 characters are the digest. Any failure
// gives an empty string, which then fails a comparison instead of crashing.
QString sha256sum(const QString &path)
{
    const ProgramRun run = runProgram(QStringLiteral("sha256sum"), {path});
    return run.ran && run.exitCode == 0 ? QString::fromLatin1(run.output.left(64)) : QString();
}

} // namespace CatalogueSources
