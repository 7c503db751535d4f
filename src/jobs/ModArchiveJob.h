#pragma once

#include "base/records/Mod.h"
#include "jobs/GameContext.h"
#include "jobs/Job.h"
#include "jobs/OffThread.h"

#include <QTemporaryFile>

#include <memory>

class StagingFolder;

// A mod's archive from the API server: downloaded into a temporary file in the busy state, its
// digest checked, extracted off the window's thread into a staging folder on the game directory's
// file system (StagingFolder.h), which goes to the installation step. The temporary file and the
// staging folder are gone once the job is.
class ModArchiveJob : public Job
{
    Q_OBJECT

public:
    ModArchiveJob(QObject *parent, const Mod &mod, const GameContext &game);

    void start();

protected:
    // Runs on the job's thread once the archive is extracted; ends the job with endIdle().
    virtual void installExtracted(const std::shared_ptr<StagingFolder> &extracted) = 0;

    const Mod mod;
    const GameContext game;

private:
    void extract();

    std::unique_ptr<QTemporaryFile, DeleteOffThread> archive;
};
