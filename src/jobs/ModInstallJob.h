#pragma once

#include "jobs/ModArchiveJob.h"

class RecordedInstallation;

// Installs a mod from the catalogue: its archive (ModArchiveJob), then, once the player agreed to
// write over other mods' files where it would, off the window's thread another installed version
// taken back, the verified patcher, the merge into the game directory with its record written
// ahead; back on it the mod-loader follow-up, the version record and "Done."; the delete list off
// it again, and the notes, up to their bound. The first failure skips every later stage and ends
// in the error box.
class ModInstallJob : public ModArchiveJob
{
    Q_OBJECT

public:
    // A Cancel also stops the merge and the delete list of a mod installed here for the first
    // time, after the file at hand, and takes back what they did.
    using ModArchiveJob::ModArchiveJob;

signals:
    // The installed mods need the mod loader installed or updated.
    void modLoaderNeeded();
    // The mod's version is recorded: its row may show it.
    void modInstalled();

private:
    // Asks first when the installation would write over other mods' files.
    void installExtracted(const std::shared_ptr<StagingFolder> &extracted) override;
    void merge(const std::shared_ptr<StagingFolder> &extracted,
               const std::shared_ptr<RecordedInstallation> &installation);
    // The version recorded as installed is no longer in the game directory.
    void forgetEarlierVersion();
    void recordInstalled(const std::shared_ptr<RecordedInstallation> &installation,
                         const std::shared_ptr<StagingFolder> &extracted);
};
