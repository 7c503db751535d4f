/*
 * Starts downloading a mod into a temporary file, then passes that file on to extraction.
 */
#include "window/KavraVodavi.h"

#include "api/ApiEndpoint.h"
#include "base/records/Mod.h"
#include "install/ExtractionStep.h"
#include "window/Reporting.h"

#include <QTemporaryFile>

void KavraVodavi::downloadMod(const Mod &mod, const ExtractionContinuation &onExtracted)
{
    auto *file = new QTemporaryFile;
    // When the file cannot be opened, nothing is started and the window never enters the busy
    // state.
    if (!file->open()) {
        delete file;
        reportFailure(this, QStringLiteral("ERROR: Can't create temporary file!"),
                      QString::fromLatin1(BoxText::downloadingModFailed));
        return;
    }
    showStatus(this, QStringLiteral("Downloading ") + quotedName(mod) + QStringLiteral("..."));
    enterBusyState(this);
    // mod.sha256 is passed as the expected digest, and an empty one skips the check. On failure
    // finishDownload deletes the file; on success the file goes to extraction.
    download(
        apiUrl(QStringLiteral("/api/download-mod?id=") + mod.id), mod.sha256, file,
        [this, mod, file, onExtracted] { extractDownloadedArchive(this, mod, file, onExtracted); });
}
