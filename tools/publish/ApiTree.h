#pragma once

#include "Manifest.h"

#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <optional>

// What a publish wrote, for its report.
struct PublishedTree
{
    QJsonArray catalogue; // as in api/modlist
    QStringList archives; // "mods/<id>", the mod loader's included
    std::optional<QString> previousTree; // what the live link pointed at before
    QSet<QString> keptFiles; // the files taken over from the previous tree
};

// The static API tree, laid out so that each API address is one file:
//   api/core-versions      GET /api/core-versions?vodavi-version=...
//   api/modlist            GET /api/modlist?vodavi-version=...
//   mods/<id>              GET /api/download-mod?id=<id>
//   mods/mod-loader        GET /api/download-mod?id=mod-loader
//   installer/<file name>  each installer of the release, at <base URL>/installer/<file name>
// Every digest is taken from the file as written into the tree. Beside each document lie its
// gzip and brotli forms (<name>.gz, <name>.br), for web servers that send them as they are.
//
// The tree is built in a hidden temporary sibling of outputPath and renamed into place at the
// end, so outputPath either appears whole or not at all. outputPath must not exist. Files are
// made world-readable (a web server reads them as its own user). baseUrl is only used with a
// release, without a trailing "/".
//
// With a liveLink (see LiveLink.h), the files that equal the previous tree's are taken over from
// it (see KeptFiles.h) and the link is switched to the new tree once it is in place. Throws
// PublishError, and then leaves the link as it was.
PublishedTree publishApiTree(const Manifest &manifest, const QString &baseUrl,
                             const QString &outputPath, const QString &liveLink);
