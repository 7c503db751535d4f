#pragma once

#include "Manifest.h"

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
// release, without a trailing "/". Throws PublishError.
void publishApiTree(const Manifest &manifest, const QString &baseUrl, const QString &outputPath);
