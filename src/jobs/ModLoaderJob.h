#pragma once

#include "jobs/ModArchiveJob.h"

// Installs or updates the mod loader: its archive from the API server as "mod-loader", checked
// against the digest the server announced at start-up, and its library put into the game
// directory off the window's thread.
class ModLoaderJob : public ModArchiveJob
{
    Q_OBJECT

public:
    ModLoaderJob(QObject *parent, const GameContext &game);

signals:
    // The game directory holds the server's mod loader now.
    void modLoaderInstalled();

private:
    void installExtracted(const std::shared_ptr<StagingFolder> &extracted) override;
};
