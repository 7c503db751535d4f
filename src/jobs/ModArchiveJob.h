#pragma once

#include "base/records/Mod.h"
#include "jobs/GameContext.h"
#include "jobs/Job.h"
#include "jobs/OffThread.h"
#include "net/PartialDownload.h"

#include <QPointer>

#include <memory>

class Download;
class StagingFolder;

// A mod's archive from the API server: downloaded in the busy state into a file that outlives a
// broken-off try (PartialDownload.h), its digest checked, extracted off the window's thread into a
// staging folder on the game directory's file system (StagingFolder.h), which goes to the
// installation step. The staging folder is gone once the job is, the archive once it is extracted.
// A Cancel stops the download or the extraction at once.
class ModArchiveJob : public Job
{
    Q_OBJECT

public:
    ModArchiveJob(QObject *parent, const Mod &mod, const GameContext &game);

    void start() override;
    // The mod: its archive is kept in one file between tries.
    QString target() const override { return mod.id; }

protected:
    // Runs on the job's thread once the archive is extracted; ends the job with endIdle().
    virtual void installExtracted(const std::shared_ptr<StagingFolder> &extracted) = 0;
    // Says that the job stopped for a Cancel and ends it.
    void endCancelled();

    const Mod mod;
    const GameContext game;

private:
    void downloadInto(bool opened); // the partial file, once opened
    void downloaded(const QString &failureLine);
    QString cancelledLine() const;
    void extract();
    // Off the window's thread: a large file takes a while to go.
    void discardArchive();

    std::shared_ptr<PartialDownload> archive;
    QPointer<Download> download;
};
