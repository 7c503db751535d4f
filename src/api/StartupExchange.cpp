/*
 * Drives the start-up exchange on one access manager. The first reply, a version document, either
 * starts a self-update or checks the mod loader, stores the archive digest and requests the
 * catalogue on the same manager. The second reply, the catalogue, becomes one tab per category,
 * enables the tabs and reports Ready. The window's versionCheckDone tells the two replies apart.
 * Every path that ends the exchange goes through endExchange, which releases the manager; only the
 * path that requests the catalogue keeps it.
 */
#include "StartupExchange.h"

#include "api/ApiRequests.h"
#include "api/ModLoaderCheck.h"
#include "api/SelfUpdate.h"
#include "base/records/VersionDocument.h"
#include "catalogue/CatalogueTab.h"
#include "window/KavraVodavi.h"
#include "window/Reporting.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// The manager is releasing itself from inside its own finished signal: deferred.
void endExchange(KavraVodavi *window, QNetworkAccessManager *manager)
{
    window->ui.progressBar->setMaximum(1);
    manager->deleteLater();
}

// exit only asks the running loop to end, so endExchange still runs; main then carries out the
// manager's deferred deletion after exec returns.
void quitAfter(KavraVodavi *window, QNetworkAccessManager *manager)
{
    QCoreApplication::exit(0);
    endExchange(window, manager);
}

void startSelfUpdate(KavraVodavi *window, const QDir &cache, QNetworkAccessManager *manager,
                     const VersionDocument &document)
{
    // Without an installer URL the player is told to update by hand and the program quits.
    if (document.installerUrl.isEmpty()) {
        showMessageBox(window, QMessageBox::Warning, QStringLiteral("Outdated"),
                       QStringLiteral("An update to Kavra Vodavi is available. Please update by "
                                      "redownloading the installer from the website."));
        quitAfter(window, manager);
        return;
    }
    showMessageBox(window, QMessageBox::Warning, QStringLiteral("Outdated"),
                   QStringLiteral("An update to Kavra Vodavi is available. The update will now "
                                  "download."));
    showStatus(window,
               QStringLiteral("Preparing for update ") + document.version + QStringLiteral("..."));

    QString failure;
    // Opening read-write creates the file when it is missing; the object is deleted here on
    // failure, and owned by the download's callback otherwise.
    auto *installer = new QFile(cache.absoluteFilePath(QStringLiteral("installer.exe")));
    if (!cache.mkpath(cache.absolutePath()))
        failure = QStringLiteral("ERROR: Can't create a directory to download the update!");
    else if (!installer->open(QIODevice::ReadWrite))
        failure = QStringLiteral("ERROR: Can't create a file to download the update!");
    if (!failure.isEmpty()) {
        delete installer;
        reportFailure(window, failure, QString::fromLatin1(BoxText::downloadingUpdateFailed));
        quitAfter(window, manager);
        return;
    }

    showStatus(window,
               QStringLiteral("Downloading update ") + document.version + QStringLiteral("..."));
    // The download does not go through this manager, so the manager is released at once. Version
    // and signature are captured by value because the document is gone by the time the callback
    // runs.
    window->download(
        QUrl(document.installerUrl, QUrl::TolerantMode), QString(), installer,
        [installer, window, version = document.version, signature = document.installerSignature] {
            installUpdate(installer, window, version, signature);
        });
    endExchange(window, manager);
}

void handleVersionReply(QNetworkReply *reply, KavraVodavi *window, const QDir &cache,
                        QNetworkAccessManager *manager)
{
    const VersionDocument document = readVersionDocument(reply->readAll());
    // The local version is the one setApplicationIdentity stored.
    if (isOutdated(document.version, QCoreApplication::applicationVersion())) {
        startSelfUpdate(window, cache, manager, document);
        return;
    }

    // The mod-loader file is only checked when the server sent its digest.
    if (!document.modLoaderFile.isEmpty()
        && installedModLoaderDiffers(window->installDir, document.modLoaderFile))
        window->ui.modLoaderUpdateWidget->show();

    // The value is stored first; an empty one then ends the start with an error box and a quit.
    window->modLoaderArchiveSha256 = document.modLoaderArchive;
    if (document.modLoaderArchive.isEmpty()) {
        showErrorBox(window,
                     QStringLiteral("Could not retrieve all required information from the "
                                    "server. Please try again later."));
        quitAfter(window, manager);
        return;
    }

    showStatus(window, QStringLiteral("Downloading available mods..."));
    // The same manager's finished signal brings the catalogue back into handleApiReply, now with
    // versionCheckDone set, so the manager stays alive on this path.
    manager->get(catalogueRequest());
}

void handleCatalogueReply(QNetworkReply *reply, KavraVodavi *window, QNetworkAccessManager *manager)
{
    // A body that is not a JSON array gives an empty array: no tabs are added, yet the tabs are
    // still enabled and Ready is shown.
    const QJsonArray categories = QJsonDocument::fromJson(reply->readAll()).array();
    for (const QJsonValue &element : categories) {
        const QJsonObject category = element.toObject();
        addCatalogueTab(window, category.value(QLatin1String("name")).toString(),
                        category.value(QLatin1String("mods")).toArray());
    }
    window->ui.tabWidget->setEnabled(true);
    showStatus(window, QStringLiteral("Ready."));
    endExchange(window, manager);
}

} // namespace

void handleApiReply(QNetworkReply *reply, KavraVodavi *window, const QDir &cache,
                    QNetworkAccessManager *manager)
{
    // A failed reply, first or second, ends the exchange without quitting and leaves
    // versionCheckDone as it was.
    if (reply->error() != QNetworkReply::NoError) {
        reportFailure(window, QStringLiteral("ERROR: ") + reply->errorString(),
                      QStringLiteral("Could not connect to the server. See the status bar for "
                                     "more information and try again later."));
        endExchange(window, manager);
        return;
    }
    // The flag is set before the handling, so the catalogue reply that the handling requests takes
    // the other branch.
    if (!window->versionCheckDone) {
        window->versionCheckDone = true;
        handleVersionReply(reply, window, cache, manager);
    } else {
        handleCatalogueReply(reply, window, manager);
    }
}
