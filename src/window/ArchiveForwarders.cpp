/*
 * Hands archive extraction and entry copying to the shared archive code, with a callback that puts
 * each problem line on the status bar.
 */
#include "KavraVodavi.h"

#include "base/archive/ArchiveExtraction.h"

#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>

bool KavraVodavi::extractArchive(QFile *file, const QTemporaryDir &directory)
{
    // A timeout of 0 keeps each line shown until the next message replaces it.
    return extractArchiveInto(file->handle(), directory.path(),
                              [this](const QString &line) { statusBar()->showMessage(line, 0); });
}

int KavraVodavi::copyEntryData(archive *reader, archive *writer)
{
    return copyArchiveEntryData(reader, writer,
                                [this](const QString &line) { statusBar()->showMessage(line, 0); });
}
