#include "KavraVodavi.h"

#include "base/records/Mod.h"
#include "base/uninstall/RecordRepair.h"
#include "catalogue/CatalogueTab.h"
#include "catalogue/InstallButtonRule.h"
#include "gamedir/GameDirectorySettings.h"
#include "gamedir/InstallationPathPrompt.h"
#include "jobs/CacheDirectory.h"
#include "jobs/StartupExchange.h"
#include "window/JobReporter.h"

#include <QJsonObject>
#include <QStatusBar>

#include <cstdlib>

KavraVodavi::KavraVodavi(QWidget *parent) : QMainWindow(parent), reporter(new JobReporter(this, ui))
{
    ui.setupUi(this);
    ui.modLoaderUpdateWidget->hide();
    ui.launchOptionsWidget->hide();

    removeCacheDirectory(cacheDirectory());

    {
        InstallationPathPrompt prompt;
        if (prompt.exec() != QDialog::Accepted)
            std::exit(0);
        game.gameDirectory = QDir(absoluteGameDirectory(prompt.installationPath));
    }
    suggestLaunchOptions();

    statusBar()->showMessage(tr("Checking for updates..."), 0);
    startExchange();

    connect(ui.tabWidget, &QTabWidget::currentChanged, this,
            [this](int) { applyInstallButtonRuleForCurrentTab(ui.tabWidget, ui.patchButton); });
    connect(ui.patchButton, &QPushButton::clicked, this, &KavraVodavi::installSelectedMod);
    connect(ui.modLoaderUpdateButton, &QPushButton::clicked, this, &KavraVodavi::updateModLoader);
    connect(ui.copyLaunchOptionsButton, &QPushButton::clicked, this,
            &KavraVodavi::copyLaunchOptions);
    connect(ui.dismissLaunchOptionsButton, &QPushButton::clicked, this,
            &KavraVodavi::dismissLaunchOptions);
}

KavraVodavi::~KavraVodavi() = default;

void KavraVodavi::startExchange()
{
    auto *exchange = new StartupExchange(this, game.gameDirectory, cacheDirectory());
    connect(exchange, &StartupExchange::versionReplyTaken, this,
            [this] { startupPassedVersionCheck = true; });
    connect(exchange, &StartupExchange::modLoaderReported, this, &KavraVodavi::takeModLoaderReport);
    connect(exchange, &StartupExchange::catalogueReceived, this, &KavraVodavi::showCatalogue);
    reporter->follow(exchange);
    exchange->start();
}

void KavraVodavi::takeModLoaderReport(const QString &archiveSha256, bool installedDiffers)
{
    if (installedDiffers) {
        game.modLoaderOutOfDate = true;
        ui.modLoaderUpdateWidget->show();
    }
    game.modLoaderArchiveSha256 = archiveSha256;
}

void KavraVodavi::showCatalogue(const QJsonArray &categories)
{
    for (const QJsonValue &element : categories) {
        const QJsonObject category = element.toObject();
        addCatalogueTab(
            ui.tabWidget, ui.patchButton, category.value(QLatin1String("name")).toString(),
            category.value(QLatin1String("mods")).toArray(),
            [this](const Mod &mod) { return hasSomethingToUninstall(game.gameDirectory, mod.id); },
            [this] { uninstallSelectedMod(); });
    }
    ui.tabWidget->setEnabled(true);
}

void KavraVodavi::markModLoaderInstalled()
{
    game.modLoaderOutOfDate = false;
    ui.modLoaderUpdateWidget->hide();
    // A loader placed just now in a Steam game needs the launch options as much as one found there.
    suggestLaunchOptions();
}
