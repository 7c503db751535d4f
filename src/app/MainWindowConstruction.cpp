/*
 * Builds the main window. It sets up the form, clears the cache and runs the game-directory
 * prompt, ending the process when the player cancels. It then starts the start-up network exchange
 * and connects the tab change, install and mod-loader buttons.
 */
#include "window/KavraVodavi.h"

#include "api/ApiRequests.h"
#include "api/StartupExchange.h"
#include "app/CacheDirectory.h"
#include "catalogue/InstallButtonRule.h"
#include "gamedir/GameDirectorySettings.h"
#include "gamedir/InstallationPathPrompt.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStatusBar>

#include <cstdlib>

KavraVodavi::KavraVodavi(QWidget *parent) : QMainWindow(parent), installDir(QString())
{
    ui.setupUi(this);
    ui.modLoaderUpdateWidget->hide();

    const QDir cache = cacheDirectory();
    removeCacheDirectory(cache);

    {
        InstallationPathPrompt prompt;
        if (prompt.exec() != QDialog::Accepted)
            std::exit(0);
        installDir = QDir(absoluteGameDirectory(prompt.installationPath));
    }

    statusBar()->showMessage(tr("Checking for updates..."), 0);

    auto *manager = new QNetworkAccessManager;
    // The manager has no parent; it is freed through endExchange. The lambda captures cache and
    // manager by value for both replies.
    connect(manager, &QNetworkAccessManager::finished, this,
            [this, cache, manager](QNetworkReply *reply) {
                handleApiReply(reply, this, cache, manager);
            });
    manager->get(versionCheckRequest());

    connect(ui.tabWidget, &QTabWidget::currentChanged, this,
            [this](int) { applyInstallButtonRuleForCurrentTab(this); });
    connect(ui.patchButton, &QPushButton::clicked, this, &KavraVodavi::installSelectedMod);
    connect(ui.modLoaderUpdateButton, &QPushButton::clicked, this, &KavraVodavi::updateModLoader);
}

KavraVodavi::~KavraVodavi() = default;
