#include "ModArchiveJob.h"

#include "base/archive/ArchiveExtraction.h"
#include "jobs/ApiEndpoint.h"
#include "jobs/BoxTexts.h"
#include "jobs/Download.h"
#include "jobs/OffThread.h"

#include <QTemporaryDir>

namespace {

QString downloadingModFailed()
{
    return QString::fromLatin1(BoxText::downloadingModFailed);
}

bool extractArchiveFile(const QString &path, const QString &directory, WorkReport &report)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.statusLine(QStringLiteral("ERROR: ") + file.errorString());
        return false;
    }
    const qint64 size = file.size();
    return extractArchiveInto(
        file.handle(), directory, [&report](const QString &line) { report.statusLine(line); },
        [&report, size](qint64 read) { report.progress(read, size); });
}

} // namespace

ModArchiveJob::ModArchiveJob(QObject *parent, const Mod &mod, const GameContext &game)
    : Job(parent), mod(mod), game(game)
{
}

void ModArchiveJob::start()
{
    archive.reset(new QTemporaryFile);
    if (!archive->open()) {
        archive.reset();
        reportFailure(QStringLiteral("ERROR: Can't create temporary file!"),
                      downloadingModFailed());
        end();
        return;
    }
    emit statusLine(QStringLiteral("Downloading ") + quotedName(mod) + QStringLiteral("..."));
    emit busy();
    new Download(this, apiUrl(QStringLiteral("/api/download-mod?id=") + mod.id), mod.sha256,
                 archive.get(), [this](const QString &failureLine) {
                     if (failureLine.isEmpty()) {
                         extract();
                         return;
                     }
                     reportDownloadFailure(failureLine);
                     endIdle();
                 });
}

void ModArchiveJob::extract()
{
    emit statusLine(QStringLiteral("Extracting ") + quotedName(mod) + QStringLiteral("..."));
    const std::shared_ptr<QTemporaryDir> directory(new QTemporaryDir, DeleteOffThread());
    if (!directory->isValid()) {
        reportFailure(QStringLiteral("ERROR: Archive is empty."), downloadingModFailed());
        endIdle();
        return;
    }
    // Read through a handle of its own off this thread.
    archive->close();
    runOffThread<bool>(
        this,
        [path = archive->fileName(), directory](WorkReport &report) {
            return extractArchiveFile(path, directory->path(), report);
        },
        [this, directory](const bool &extracted) {
            archive.reset();
            if (extracted) {
                installExtracted(directory);
                return;
            }
            showErrorBox(downloadingModFailed());
            endIdle();
        });
}
