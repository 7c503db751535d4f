#include "StartupExchange.h"

#include "base/records/VersionDocument.h"
#include "jobs/ApiRequests.h"
#include "jobs/BoxTexts.h"
#include "jobs/ModLoader.h"
#include "jobs/OffThread.h"
#include "jobs/SelfUpdateJob.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

StartupExchange::StartupExchange(QObject *parent, const QDir &gameDirectory, const QDir &cache)
    : Job(parent), gameDirectory(gameDirectory), cache(cache),
      manager(new QNetworkAccessManager(this))
{
}

void StartupExchange::start()
{
    QNetworkReply *reply = manager->get(versionCheckRequest());
    connect(reply, &QNetworkReply::finished, this, [this, reply] { takeVersionReply(reply); });
}

bool StartupExchange::failed(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError)
        return false;
    reportFailure(QStringLiteral("ERROR: ") + reply->errorString(),
                  QStringLiteral("Could not connect to the server. See the status bar for more "
                                 "information and try again later."));
    endExchange();
    return true;
}

void StartupExchange::takeVersionReply(QNetworkReply *reply)
{
    if (failed(reply))
        return;
    emit versionReplyTaken();
    const VersionDocument document = readVersionDocument(reply->readAll());
    if (isOutdated(document.version, QCoreApplication::applicationVersion())) {
        startSelfUpdate(document);
        return;
    }
    if (document.modLoaderFile.isEmpty()) {
        takeModLoaderCheck(document, false);
        return;
    }
    runOffThread<bool>(
        this,
        [gameDirectory = gameDirectory, digest = document.modLoaderFile](WorkReport &) {
            return installedModLoaderDiffers(gameDirectory, digest);
        },
        [this, document](const bool &differs) { takeModLoaderCheck(document, differs); });
}

void StartupExchange::takeModLoaderCheck(const VersionDocument &document, bool installedDiffers)
{
    emit modLoaderReported(document.modLoaderArchive, installedDiffers);
    if (document.modLoaderArchive.isEmpty()) {
        showErrorBox(QStringLiteral("Could not retrieve all required information from the server. "
                                    "Please try again later."));
        quitAfter();
        return;
    }
    emit statusLine(QStringLiteral("Downloading available mods..."));
    QNetworkReply *reply = manager->get(catalogueRequest());
    connect(reply, &QNetworkReply::finished, this, [this, reply] { takeCatalogueReply(reply); });
}

void StartupExchange::takeCatalogueReply(QNetworkReply *reply)
{
    if (failed(reply))
        return;
    // The document's text and tree go before the tabs are built from its array.
    const QJsonArray categories = QJsonDocument::fromJson(reply->readAll()).array();
    emit catalogueReceived(categories);
    emit statusLine(QStringLiteral("Ready."));
    endExchange();
}

void StartupExchange::startSelfUpdate(const VersionDocument &document)
{
    if (document.installerUrl.isEmpty()) {
        showBox(JobBox::Kind::Warning, QStringLiteral("Outdated"),
                QStringLiteral("An update to Kavra Vodavi is available. Please update by "
                               "redownloading the installer from the website."));
        quitAfter();
        return;
    }
    showBox(JobBox::Kind::Warning, QStringLiteral("Outdated"),
            QStringLiteral("An update to Kavra Vodavi is available. The update will now "
                           "download."));
    emit statusLine(QStringLiteral("Preparing for update ") + document.version
                    + QStringLiteral("..."));

    QString failure;
    auto installer =
        std::make_unique<QFile>(cache.absoluteFilePath(QStringLiteral("installer.exe")));
    if (!cache.mkpath(cache.absolutePath()))
        failure = QStringLiteral("ERROR: Can't create a directory to download the update!");
    else if (!installer->open(QIODevice::ReadWrite))
        failure = QStringLiteral("ERROR: Can't create a file to download the update!");
    if (!failure.isEmpty()) {
        reportFailure(failure, QString::fromLatin1(BoxText::downloadingUpdateFailed));
        quitAfter();
        return;
    }

    auto *update =
        new SelfUpdateJob(parent(), QUrl(document.installerUrl, QUrl::TolerantMode),
                          std::move(installer), document.version, document.installerSignature);
    emit jobStarted(update);
    update->start();
    endExchange();
}

void StartupExchange::endExchange()
{
    emit progressStopped();
    end();
}

void StartupExchange::quitAfter()
{
    emit exitRequested();
    endExchange();
}
