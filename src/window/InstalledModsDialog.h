#pragma once

#include "base/installation/InstalledMods.h"
#include "base/records/Mod.h"
#include "ui_InstalledModsDialog.h"

#include <QDialog>
#include <QDir>
#include <QList>

#include <functional>

class Job;

// The mods installed in the game directory, from their records: whether or not the server
// answered and whether or not its catalogue lists them. Uninstall takes the selected one out.
class InstalledModsDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts the Uninstall of a mod once the player agreed, asked over the given window: the job,
    // or null when nothing was started.
    using UninstallStarter = std::function<Job *(QWidget *askingFrom, const Mod &mod)>;

    InstalledModsDialog(QWidget *parent, const QDir &gameDirectory,
                        const UninstallStarter &uninstall);

private:
    void showMods();
    void uninstallSelected();
    void followSelection();

    Ui::InstalledModsDialog ui;
    const QDir gameDirectory;
    const UninstallStarter uninstall;
    QList<InstalledMod> mods;
    bool uninstalling = false;
};
