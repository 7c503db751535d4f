/*
 * Downloads a mod's archive and extracts it for the installation step that a subclass supplies.
 * start() rejects a record without a valid digest, then opens the partial file off the window's
 * thread. downloadInto() starts the transfer into that file, and downloaded() either goes on to
 * extract() or keeps or discards the partial file for a later try. extract() unpacks into a
 * staging folder off the thread, drops the archive, and hands the folder to installExtracted().
 * The `archive` member is moved into the off-thread work that ends it, so it is empty after the
 * download stops or the extraction returns.
 */
#include "ModArchiveJob.h"

#include "base/CancelFlag.h"
#include "base/FreedMemory.h"
#include "base/StatusLine.h"
#include "base/archive/ArchiveExtraction.h"
#include "base/installation/StagingFolder.h"
#include "jobs/BoxTexts.h"
#include "jobs/OffThread.h"
#include "net/ApiEndpoint.h"
#include "net/Download.h"
#include "net/PartialDownload.h"

namespace {

// The box text used by every download, open and extraction failure of this job.
QString downloadingModFailed()
{
    return BoxText::translated(BoxText::downloadingModFailed);
}

// The id as a query value: "&", "#", "+" or "%" in it cannot change the request.
QString modDownloadPath(const QString &id)
{
    // For example, the id "a&b" gives "/api/download-mod?id=a%26b".
    return QStringLiteral("/api/download-mod?id=")
        + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// What the off-thread extraction hands back: the staging folder, set even when extraction failed,
// and whether the archive went into it completely.
struct Extraction
{
    std::shared_ptr<StagingFolder> folder;
    bool extracted = false;
};

// Extracts through the file's own handle, reporting progress as bytes read out of the file size.
// If the file cannot be opened, its error goes to the status line and the result is false.
bool extractArchiveFile(const QString &path, const QString &directory, const CancelFlag &cancel,
                        WorkReport &report)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.statusLine(errorLine(file.errorString()));
        return false;
    }
    const qint64 size = file.size();
    return extractArchiveInto(
        file.handle(), directory, [&report](const QString &line) { report.statusLine(line); },
        [&report, size](qint64 read) { report.progress(read, size); }, &cancel);
}

} // namespace

ModArchiveJob::ModArchiveJob(QObject *parent, const Mod &mod, const GameContext &game)
    : Job(parent), mod(mod), game(game)
{
}

// This check fails before busy() is emitted, so the job ends with end() and not endIdle().
void ModArchiveJob::start()
{
    // Nothing unchecked is installed, whoever made the record.
    if (!isSha256Text(mod.sha256)) {
        reportFailure(
            errorLine(tr("The server gave no valid SHA-256 digest for %1.").arg(quotedName(mod))),
            downloadingModFailed());
        end();
        return;
    }
    archive = std::make_shared<PartialDownload>(mod.id, mod.sha256);
    setCancellable(true);
    emit statusLine(tr("Downloading %1...").arg(quotedName(mod)));
    emit busy();
    // The work holds its own copy of the shared pointer, so the partial file stays alive while
    // open() runs.
    runOffThread<bool>(
        this, [archive = archive](WorkReport &) { return archive->open(); },
        [this](const bool &opened) { downloadInto(opened); });
}

void ModArchiveJob::downloadInto(bool opened)
{
    // busy() was already emitted here, so every end from this point on goes through endIdle().
    if (!opened) {
        archive.reset();
        reportFailure(errorLine(tr("Can't create temporary file!")), downloadingModFailed());
        endIdle();
        return;
    }
    // A Cancel that came while the file was opening ends the job before any transfer starts.
    if (cancelRequested()) {
        archive.reset();
        endCancelled();
        return;
    }
    // The validator kept with the partial file is passed along, so an earlier try that broke off
    // can be continued.
    download = startDownload(
        apiUrl(modDownloadPath(mod.id)), mod.sha256, &archive->file(),
        [this](const QString &failureLine) { downloaded(failureLine); }, archive->keptValidator());
}

void ModArchiveJob::downloaded(const QString &failureLine)
{
    // Extraction follows only a clean end with no Cancel asked. A transfer that completed after a
    // Cancel still takes the stopped path.
    if (failureLine.isEmpty() && !cancelRequested()) {
        extract();
        return;
    }
    // Only a try that broke off is resumed: what a server sent beyond a bound, or of another
    // archive, is asked for no more.
    runOffThread<bool>(
        this,
        [stopped = std::move(archive), keep = download->worthKeeping(),
         validator = download->validator()](WorkReport &) {
            // The kept or discarded file is released on the pool's thread, and `archive` is empty
            // from here on.
            if (keep)
                stopped->keepFor(validator);
            else
                stopped->discard();
            return keep;
        },
        [this, failureLine](const bool &) { endStoppedDownload(failureLine, cancelledLine()); });
}

void ModArchiveJob::discardArchive()
{
    // After this call `archive` is empty. Later steps must not use it.
    QThreadPool::globalInstance()->start([done = std::move(archive)] { done->discard(); });
}

QString ModArchiveJob::cancelledLine() const
{
    return tr("Cancelled installing %1.").arg(quotedName(mod));
}

void ModArchiveJob::endCancelled()
{
    reportCancelled(cancelledLine());
    endIdle();
}

void ModArchiveJob::extract()
{
    setCancellable(true);
    emit statusLine(tr("Extracting %1...").arg(quotedName(mod)));
    // Read through a handle of its own off this thread.
    archive->file().close();
    runOffThread<Extraction>(
        this,
        [path = archive->file().fileName(), gameDirectory = game.gameDirectory,
         cancel = cancelFlag()](WorkReport &report) {
            Extraction extraction;
            // Whichever owner releases the folder last, its removal from disk runs on the pool.
            extraction.folder.reset(new StagingFolder(gameDirectory), DeleteOffThread());
            // An unusable staging folder ends the work with extracted still false, before the
            // archive is read.
            if (!extraction.folder->isValid()) {
                report.statusLine(errorLine(tr("Archive is empty.")));
                return extraction;
            }
            extraction.extracted =
                extractArchiveFile(path, extraction.folder->path(), *cancel, report);
            // The reader of a zip of 100,000 entries held their table, about 15 MB.
            returnFreedMemory();
            return extraction;
        },
        [this](const Extraction &extraction) {
            // The archive goes in every outcome, before the checks below.
            discardArchive();
            // A Cancel wins even over a finished extraction. The folder is then dropped with the
            // result.
            if (cancelRequested()) {
                endCancelled();
                return;
            }
            if (extraction.extracted) {
                installExtracted(extraction.folder);
                return;
            }
            // The extraction has already put its own error on the status line, so only the box is
            // added.
            showErrorBox(downloadingModFailed());
            endIdle();
        });
}
