#pragma once

#include "window/KavraVodavi.h"

struct Mod;

// The continuation of a mod or mod-loader download: extracts the file into a fresh temporary
// directory and hands that to the next step. Owns the file; the directory and the file are gone
// when it returns.
void extractDownloadedArchive(KavraVodavi *window, const Mod &mod, QFile *file,
                              const ExtractionContinuation &onExtracted);
