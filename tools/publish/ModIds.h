#pragma once

#include "Manifest.h"

// The id is both a file name in the tree and the query value of "/api/download-mod?id=", so only
// ids that are safe as either pass: [A-Za-z0-9._-]+, not "." or "..", not the loader's own
// "mod-loader", and each once. Ids that differ only in case count as the same: they would share
// one file on a case-insensitive disk or CDN and one settings key on Windows.
// Throws PublishError for the first id that breaks a rule.
void checkModIds(const QVector<CategorySource> &categories);
