/*
 * Extracts a downloaded file into a temporary directory and, on success, calls the continuation
 * with it; otherwise it shows the download-failed box.
 */
#include "ExtractionStep.h"

#include "base/records/Mod.h"
#include "window/Reporting.h"

#include <QFile>
#include <QTemporaryDir>

void extractDownloadedArchive(KavraVodavi *window, const Mod &mod, QFile *file,
                              const ExtractionContinuation &onExtracted)
{
    showStatus(window, QStringLiteral("Extracting ") + quotedName(mod) + QStringLiteral("..."));
    {
        // The directory exists only in this block, so it is removed before the file is closed and
        // deleted; the continuation must be finished with it when it returns.
        const QTemporaryDir directory;
        if (!directory.isValid()) {
            reportFailure(window, QStringLiteral("ERROR: Archive is empty."),
                          QString::fromLatin1(BoxText::downloadingModFailed));
        } else {
            // A download whose digest was checked leaves the file positioned at its end.
            file->seek(0);
            if (window->extractArchive(file, directory))
                onExtracted(directory);
            else
                showErrorBox(window, QString::fromLatin1(BoxText::downloadingModFailed));
        }
    }
    file->close();
    delete file;
}
