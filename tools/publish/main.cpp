#include "ApiTree.h"
#include "Manifest.h"
#include "ModIds.h"
#include "PublishError.h"
#include "PublishReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QUrl>

namespace {

const char manifestHelp[] =
    R"(Writes a Kavra Vodavi catalogue as a static API tree, ready for any web server or CDN.

The manifest is a JSON object. Paths in it are relative to the manifest's own folder.

  {
    "modLoader": "loader/dinput8.dll",
    "release": {
      "version": "1.1.3",
      "installer": "dist/kavra-vodavi-1.1.3-setup.exe",
      "linuxInstaller": "dist/kavra-vodavi-1.1.3-linux-x86_64.run",
      "signingKey": "/secure/update.key"
    },
    "categories": [
      {
        "name": "Graphics",
        "mods": [
          { "id": "sharp-textures", "displayName": "Sharp Textures",
            "version": "2.0", "folder": "mods/sharp-textures" },
          { "id": "night-sky", "displayName": "Night Sky",
            "version": "1.4", "archive": "mods/night-sky.7z" }
        ]
      }
    ]
  }

modLoader   required. Either the loader itself (a file whose name ends in ".dll"; it is
            packed into a zip as "dinput8.dll") or an archive with "dinput8.dll" at its root.
release     optional: the tool's current version, its Windows installer, optionally its
            Linux installer (scripts/package makes it), and the Ed25519 private key (PEM,
            "openssl genpkey -algorithm ed25519") that signs each installer. Needs
            --base-url, the https address of the API's host. The version is dot-separated
            numbers, optionally "-" and a pre-release ("1.2.0-beta.1"); clients of an older
            version update, others stay. Without a release no update is offered; without
            "linuxInstaller" Linux clients of an older version are asked to update by hand.
categories  the catalogue's tabs, in order; each has a "name" and a "mods" array.
mods        "id", "displayName" and "version" (strings), and either "folder" (its contents
            become the root of a zip, which stands for the game directory) or "archive"
            (any format the client reads, published byte for byte, readable to its end).
            Each mod of api/modlist also gets "size", the bytes of its archive as published,
            and "notes", the text of the "NOTES" file at the archive's root as the client
            shows it after installing; players read both before they install. A mod whose
            archive has no "NOTES" gets no "notes"; a "NOTES" over 64 KiB is refused.
ids         only letters A-Z a-z, digits, ".", "_" and "-"; not ".", ".." or "mod-loader";
            each id once, case ignored.

The tree written (the output folder must not exist; it appears whole or not at all):

  api/core-versions      answers GET /api/core-versions?vodavi-version=...
  api/modlist            answers GET /api/modlist?vodavi-version=...
  api/<document>.gz      each document gzipped (level 9, the header without name or time) and
  api/<document>.br      with brotli (quality 11, or 9 over 1 MiB), for a web server to send
                         as they are (nginx: gzip_static, brotli_static)
  mods/<id>              answers GET /api/download-mod?id=<id>
  mods/mod-loader        answers GET /api/download-mod?id=mod-loader
  installer/<file name>  each installer, at <base URL>/installer/<file name>

--live LINK the symbolic link that the web server's root points at: one to a folder, the tree
            served now, or none yet (the first publish). Each file of the new tree whose bytes
            equal the file at the same place in the tree served now becomes that same file (a
            hard link; on another file system a copy with its modification time), so that it
            keeps its ETag and Last-Modified: caches revalidate it with a 304, and a broken
            download resumes. A file that changed is dated a second or more after the one it
            replaces. Once the new tree is in place, LINK is switched to it in one step (relative
            when the tree lies in LINK's folder). A publish that fails leaves LINK as it was.
            Trees share their unchanged files: never edit a published file in place.

What it prints: "Published to <output>", then what changed against the tree LINK pointed at,
a line for each kind that has anything: the mods "Added", "Updated" ("<id> <old version> ->
<new version>", or "<id> new archive" when only the archive changed) and "Removed", and how many
"Archives" were kept and how many are new; and whether the "Version document" changed. Without
a tree before it, how many mods and archives it published.

Exit status: 0 when the tree was written, 1 when anything was refused or failed (nothing is
left behind then).)";

// The release's installer address is absolute: the base URL of the host that serves the tree.
QString publicBaseUrl(const QString &given)
{
    QString base = given;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base, QUrl::StrictMode);
    const QString scheme = url.scheme();
    // Clients fetch an installer only over https from the API's own host.
    if (!url.isValid() || url.host().isEmpty() || scheme != QLatin1String("https") || url.hasQuery()
        || url.hasFragment())
        throw PublishError(QStringLiteral("--base-url \"%1\": give the https address the tree is "
                                          "served at, such as https://mods.example.org")
                               .arg(given));
    return base;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vodavi-publish"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(manifestHelp));
    parser.addHelpOption();
    const QCommandLineOption baseUrlOption(
        QStringLiteral("base-url"),
        QStringLiteral("The address the tree is served at, e.g. https://mods.example.org "
                       "(needed with a release)."),
        QStringLiteral("url"));
    parser.addOption(baseUrlOption);
    const QCommandLineOption liveOption(
        QStringLiteral("live"),
        QStringLiteral("The symbolic link the web server's root points at: unchanged files are "
                       "taken over from the tree it points at, and it is switched to the new "
                       "tree (see above)."),
        QStringLiteral("link"));
    parser.addOption(liveOption);
    parser.addPositionalArgument(QStringLiteral("manifest"),
                                 QStringLiteral("The manifest (JSON)."));
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("The folder to create with the tree."));
    parser.process(application);

    QTextStream errors(stderr);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2) {
        errors << "vodavi-publish: give a manifest and an output folder (see --help)\n";
        return 1;
    }
    try {
        const Manifest manifest = readManifest(arguments.at(0));
        checkModIds(manifest.categories);
        QString baseUrl;
        if (manifest.release) {
            if (!parser.isSet(baseUrlOption))
                throw PublishError(
                    QStringLiteral("a release needs --base-url, the address the tree "
                                   "is served at"));
            baseUrl = publicBaseUrl(parser.value(baseUrlOption));
        }
        const PublishedTree published =
            publishApiTree(manifest, baseUrl, arguments.at(1), parser.value(liveOption));
        QTextStream output(stdout);
        output << "Published to " << arguments.at(1) << '\n';
        for (const QString &line : publishReport(published))
            output << line << '\n';
    } catch (const PublishError &error) {
        errors << "vodavi-publish: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
