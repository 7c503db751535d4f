#pragma once

#include "base/records/Mod.h"
#include "jobs/Job.h"

#include <QDir>

// Takes an installed mod back out of the game directory by its record, off the window's thread,
// in the busy state; says which files it left because they changed since.
class UninstallJob : public Job
{
    Q_OBJECT

public:
    UninstallJob(QObject *parent, const Mod &mod, const QDir &gameDirectory);

    void start() override;

signals:
    // The mod is no longer recorded as installed: its row may show it.
    void modUninstalled();

private:
    const Mod mod;
    const QDir gameDirectory;
};
