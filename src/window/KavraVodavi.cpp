/*
 * Builds the main window, ties its controls to the commands and starts the start-up exchange. The
 * exchange's signals set the loader state and fill the catalogue tabs. Reload removes the tabs,
 * resets what the exchange reported and runs it again. Whenever the reporter says no job is left,
 * the update marks are read again and installNextUpdate is called; while jobs start or end, Update
 * All is switched off.
 */
#include "KavraVodavi.h"
#include "ui_KavraVodavi.h"

#include "base/installation/RecordRepair.h"
#include "base/records/Mod.h"
#include "catalogue/CatalogueSearch.h"
#include "catalogue/CatalogueTab.h"
#include "catalogue/InstallButtonRule.h"
#include "catalogue/ManyTabChanges.h"
#include "jobs/CacheDirectory.h"
#include "jobs/StartupExchange.h"
#include "window/HelpMenu.h"
#include "window/InstalledModsDialog.h"
#include "window/JobReporter.h"
#include "window/RunLogHooks.h"

#include <QLabel>
#include <QShortcut>
#include <QStatusBar>

KavraVodavi::KavraVodavi(const QDir &gameDirectory, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::KavraVodaviClass), reporter(new JobReporter(this, *ui)),
      updatesLabel(new QLabel(this))
{
    game.gameDirectory = gameDirectory;
    ui->setupUi(this);
    logStatusLines(statusBar());
    updatesLabel->setObjectName(QStringLiteral("updatesLabel"));
    updatesLabel->hide();
    statusBar()->addPermanentWidget(updatesLabel);
    connect(reporter, &JobReporter::jobsUnderWay, this, [this](bool any) {
        // Switched off on every change. Only the branch with no job left goes on to
        // showUpdateState and installNextUpdate.
        ui->actionUpdateAll->setEnabled(false);
        if (any)
            return;
        showUpdateState();
        installNextUpdate();
    });
    ui->modLoaderUpdateWidget->hide();
    ui->launchOptionsWidget->hide();

    // The banner is judged from the game directory alone, so it does not wait for the server.
    suggestLaunchOptions();

    startExchange();

    connect(ui->tabWidget, &QTabWidget::currentChanged, this,
            [this](int) { applyInstallButtonRuleForCurrentTab(ui->tabWidget, ui->patchButton); });
    connect(ui->patchButton, &QPushButton::clicked, this, &KavraVodavi::installSelectedMod);
    connect(ui->cancelButton, &QPushButton::clicked, reporter, &JobReporter::cancelAll);
    connect(ui->modLoaderUpdateButton, &QPushButton::clicked, this, &KavraVodavi::updateModLoader);
    connect(ui->copyLaunchOptionsButton, &QPushButton::clicked, this,
            &KavraVodavi::copyLaunchOptions);
    connect(ui->dismissLaunchOptionsButton, &QPushButton::clicked, this,
            &KavraVodavi::dismissLaunchOptions);
    connect(ui->actionInstalledMods, &QAction::triggered, this, &KavraVodavi::showInstalledMods);
    connect(ui->actionReload, &QAction::triggered, this, &KavraVodavi::reload);
    connect(ui->actionUpdateAll, &QAction::triggered, this, &KavraVodavi::updateAll);
    connect(ui->actionOpenLogFolder, &QAction::triggered, this,
            [this] { HelpMenu::openLogFolder(statusBar()); });
    connect(ui->actionAbout, &QAction::triggered, this, [this] { HelpMenu::showAbout(this); });
    offerCatalogueSearch(ui->searchField, ui->tabWidget, ui->patchButton);
    // The Find key sequence puts focus in the search field, with its text selected to be typed
    // over.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        ui->searchField->setFocus(Qt::ShortcutFocusReason);
        ui->searchField->selectAll();
    });
}

KavraVodavi::~KavraVodavi() = default;

void KavraVodavi::startExchange()
{
    statusBar()->showMessage(tr("Checking for updates..."), 0);
    // The exchange is followed like any job, so Reload and Installed Mods stay off until it
    // finishes.
    auto *exchange = new StartupExchange(this, game.gameDirectory, cacheDirectory());
    connect(exchange, &StartupExchange::versionReplyTaken, this,
            [this] { startupPassedVersionCheck = true; });
    connect(exchange, &StartupExchange::modLoaderReported, this, &KavraVodavi::takeModLoaderReport);
    connect(exchange, &StartupExchange::catalogueReceived, this, &KavraVodavi::showCatalogue);
    reporter->follow(exchange);
    exchange->start();
}

void KavraVodavi::reload()
{
    removeCatalogueTabs();
    ui->tabWidget->setEnabled(false);
    ui->patchButton->setEnabled(false);
    // The window is put in the busy look by hand; showCatalogue switches the tabs back on.
    ui->progressBar->setMaximum(0);
    ui->modLoaderUpdateWidget->hide();
    game.modLoaderArchiveSha256 = QString();
    game.modLoaderOutOfDate = false;
    startupPassedVersionCheck = false;
    startExchange();
}

void KavraVodavi::removeCatalogueTabs()
{
    const ManyTabChanges removing(ui->tabWidget);
    // Each page owns its category's model and the filter over it.
    while (QWidget *page = ui->tabWidget->widget(0))
        delete page;
}

void KavraVodavi::showInstalledMods()
{
    InstalledModsDialog dialog(
        this, game.gameDirectory,
        [this](QWidget *askingFrom, const Mod &mod) { return uninstallMod(mod, askingFrom); });
    // exec blocks until the dialog closes, and the dialog is destroyed when this scope ends.
    dialog.exec();
}

void KavraVodavi::takeModLoaderReport(const QString &archiveSha256, bool installedDiffers)
{
    if (installedDiffers) {
        // Only a differing report sets the flag; a matching one leaves it as reload or a loader
        // install last set it.
        game.modLoaderOutOfDate = true;
        ui->modLoaderUpdateWidget->show();
    }
    game.modLoaderArchiveSha256 = archiveSha256;
}

void KavraVodavi::showCatalogue(const QVector<CatalogueCategory> &categories)
{
    const ManyTabChanges adding(ui->tabWidget);
    for (const CatalogueCategory &category : categories) {
        addCatalogueTab(
            ui->tabWidget, ui->patchButton, category,
            [this](const Mod &mod) { return hasSomethingToUninstall(game.gameDirectory, mod.id); },
            [this] { uninstallSelectedMod(); });
    }
    ui->modDetailsPane->follow(ui->tabWidget);
    // The search field's text is applied to the new tabs, so a reload keeps the player's filter.
    searchCatalogue(ui->tabWidget, ui->patchButton, ui->searchField->text());
    ui->tabWidget->setEnabled(true);
}

void KavraVodavi::markModLoaderInstalled()
{
    game.modLoaderOutOfDate = false;
    ui->modLoaderUpdateWidget->hide();
    // A loader placed just now in a Steam game needs the launch options as much as one found there.
    suggestLaunchOptions();
}
