#pragma once

#include "base/records/Catalogue.h"
#include "base/records/Mod.h"
#include "jobs/DownloadContinuation.h"
#include "jobs/GameContext.h"

#include <QDir>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class Job;
class JobReporter;
class ModInstallJob;
class ModArchiveJob;
class QFile;
class QLabel;
class QTemporaryDir;
struct archive;

namespace Ui {
class KavraVodaviClass;
}

// The main window. It only shows: each command starts a job, whose signals one JobReporter turns
// into the status line, boxes, progress and the busy state.
class KavraVodavi : public QMainWindow
{
    Q_OBJECT

public:
    // Over the game directory the player chose before (prepareStart).
    explicit KavraVodavi(const QDir &gameDirectory, QWidget *parent = nullptr);
    ~KavraVodavi() override;

    // Downloads into the open target; the continuation gets the file once it is whole and its
    // digest (unless empty) matched.
    void download(const QUrl &url, const QString &expectedSha256, QFile *target,
                  const DownloadContinuation &onDownloaded);
    // Starts the download, extraction and installation of a mod's archive in the busy state.
    void downloadMod(ModArchiveJob *job);
    void installSelectedMod();
    void updateModLoader();
    // Extracts on the window's thread, its problems on the status line.
    bool extractArchive(QFile *file, const QTemporaryDir &directory);
    int copyEntryData(archive *reader, archive *writer);

    QDir installDir() const { return game.gameDirectory; }
    bool versionCheckDone() const { return startupPassedVersionCheck; }
    QString modLoaderArchiveSha256() const { return game.modLoaderArchiveSha256; }

private:
    // Installs, one after the other, every mod installed here at another version than the
    // catalogue's, as Install would; stops at the first that does not succeed.
    void updateAll();
    void uninstallSelectedMod();
    // Asks over askingFrom, then takes the mod out by its record; the catalogue's rows of the mod
    // show it. The job, or null when there was nothing to take out or the player declined.
    Job *uninstallMod(const Mod &mod, QWidget *askingFrom);
    void startExchange();
    // The start-up exchange again, in place of the catalogue it showed.
    void reload();
    void removeCatalogueTabs();
    // Not started yet. onInstalled runs once the mod's version is recorded.
    ModInstallJob *newInstallJob(const Mod &mod, const std::function<void()> &onInstalled);
    void installNextUpdate();
    // The rows of mods installed here at another version are marked, and counted in the status
    // bar; read again whenever no job runs any more.
    void showUpdateState();
    void showInstalledMods();
    void takeModLoaderReport(const QString &archiveSha256, bool installedDiffers);
    void showCatalogue(const QVector<CatalogueCategory> &categories);
    void markModLoaderInstalled();
    // The banner that gives Proton players the launch options that let the mod loader load.
    void suggestLaunchOptions();
    void copyLaunchOptions();
    void dismissLaunchOptions();

    const std::unique_ptr<Ui::KavraVodaviClass> ui;
    GameContext game;
    bool startupPassedVersionCheck = false;
    JobReporter *reporter;
    QLabel *updatesLabel;
    QList<Mod> updates; // as the rows show them
    QList<Mod> updatesToInstall; // what is left of an Update All
};
