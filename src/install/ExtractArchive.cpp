/*
 * These window members pass extraction and entry copying to the shared archive routines and send
 * each line those routines report to the status bar. They return whatever the routines return.
 */
#include "base/archive/ArchiveExtraction.h"
#include "window/KavraVodavi.h"
#include "window/Reporting.h"

#include <QFile>
#include <QTemporaryDir>

bool KavraVodavi::extractArchive(QFile *file, const QTemporaryDir &directory)
{
    return extractArchiveInto(file->handle(), directory.path(),
                              [this](const QString &line) { showStatus(this, line); });
}

int KavraVodavi::copyEntryData(archive *reader, archive *writer)
{
    return copyArchiveEntryData(reader, writer,
                                [this](const QString &line) { showStatus(this, line); });
}
