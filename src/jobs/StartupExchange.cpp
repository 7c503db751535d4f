#include "StartupExchange.h"

#include "base/StatusLine.h"
#include "base/files/OwnFile.h"
#include "base/records/VersionDocument.h"
#include "base/records/VisibleText.h"
#include "jobs/BoxTexts.h"
#include "jobs/ModLoader.h"
#include "jobs/OffThread.h"
#include "jobs/SelfUpdateJob.h"
#include "net/ApiEndpoint.h"
#include "net/ApiRequests.h"
#include "net/KeptDocument.h"
#include "net/NetworkAccess.h"
#include "net/ReplyWatch.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkReply>

#include <utility>

StartupExchange::StartupExchange(QObject *parent, const QDir &gameDirectory, const QDir &cache)
    : Job(parent), gameDirectory(gameDirectory), cache(cache)
{
    connect(this, &Job::cancelling, this, [this] {
        if (watch)
            watch->stop(tr("Cancelled."));
    });
}

namespace {

// Ten times the catalogue of 100,000 mods: a document beyond it is not the server's own.
constexpr qint64 maximumDocumentSize = 256 * 1024 * 1024;

// Made on the window's thread, where the application's identity and the API host are read.
KeptDocument keptCatalogue()
{
    return KeptDocument(QStringLiteral("catalogue"), catalogueRequest().url());
}

// The categories of a catalogue's text, within their bounds; nullopt when it is not a JSON array.
// Read here, off the window's thread, as much as a hundred megabytes of notes cost nothing there.
std::optional<Catalogue> categoriesOf(const QByteArray &body)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return catalogueFromJson(document.array());
}

} // namespace

void StartupExchange::start()
{
    send(versionCheckRequest(), &StartupExchange::takeVersionReply);
}

void StartupExchange::send(const QNetworkRequest &request,
                           void (StartupExchange::*take)(QNetworkReply *))
{
    if (cancelRequested()) {
        reportCancelled(tr("Cancelled: the catalogue was not loaded."));
        endExchange();
        return;
    }
    setCancellable(true);
    QNetworkReply *reply = networkAccess()->get(request);
    // The manager is shared: the reply goes with the exchange, which ends the transfer then.
    reply->setParent(this);
    TransferLimits limits;
    limits.maximumBody = maximumDocumentSize;
    watch = new ReplyWatch(reply, limits);
    body.clear();
    // Taken as it comes: a document of a hundred megabytes read at its end held the window for
    // half a second.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { body += reply->readAll(); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, take] { (this->*take)(reply); });
}

bool StartupExchange::failed(QNetworkReply *reply)
{
    reply->deleteLater();
    setCancellable(false);
    const QString failureLine = watch->failureLine();
    watch = nullptr;
    if (cancelRequested()) {
        reportCancelled(tr("Cancelled: the catalogue was not loaded."));
        endExchange();
        return true;
    }
    if (failureLine.isEmpty())
        return false;
    reportFailure(failureLine, BoxText::translated(BoxText::connectingFailed));
    endExchange();
    return true;
}

void StartupExchange::takeVersionReply(QNetworkReply *reply)
{
    if (failed(reply))
        return;
    emit versionReplyTaken();
    runOffThread<VersionDocument>(
        this,
        [body = std::exchange(body, {}) + reply->readAll()](WorkReport &) {
            return readVersionDocument(body);
        },
        [this](const VersionDocument &document) { takeVersionDocument(document); });
}

void StartupExchange::takeVersionDocument(const VersionDocument &document)
{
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
        showErrorBox(tr("Could not retrieve all required information from the server. Please "
                        "try again later."));
        quitAfter();
        return;
    }
    emit statusLine(tr("Downloading available mods..."));
    runOffThread<QByteArray>(
        this, [kept = keptCatalogue()](WorkReport &) { return kept.validator(); },
        [this](const QByteArray &validator) { requestCatalogue(validator); });
}

void StartupExchange::requestCatalogue(const QByteArray &keptValidator)
{
    sentValidator = keptValidator;
    QNetworkRequest request = catalogueRequest();
    if (!sentValidator.isEmpty())
        request.setRawHeader("If-None-Match", sentValidator);
    send(request, &StartupExchange::takeCatalogueReply);
}

void StartupExchange::takeCatalogueReply(QNetworkReply *reply)
{
    const bool unchanged = !sentValidator.isEmpty()
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 304;
    const QByteArray validator = reply->rawHeader("ETag");
    if (failed(reply))
        return;
    if (unchanged) {
        takeUnchangedCatalogue();
        return;
    }
    // The document's text and tree go before the tabs are built from its array. Only a document
    // that is one is kept for the next start.
    runOffThread<Catalogue>(
        this,
        [body = std::exchange(body, {}) + reply->readAll(), validator,
         kept = keptCatalogue()](WorkReport &) {
            const std::optional<Catalogue> categories = categoriesOf(body);
            if (categories)
                kept.keep(validator, body);
            else
                kept.forget();
            return categories.value_or(Catalogue());
        },
        [this](const Catalogue &categories) { takeCatalogue(categories); });
}

// The server's answer is that the kept copy is current: it is shown as if it had just arrived. A
// copy that is no longer whole is asked for again, unconditionally.
void StartupExchange::takeUnchangedCatalogue()
{
    runOffThread<std::optional<Catalogue>>(
        this,
        [validator = sentValidator,
         kept = keptCatalogue()](WorkReport &) -> std::optional<Catalogue> {
            const std::optional<QByteArray> body = kept.body(validator);
            std::optional<Catalogue> categories = body ? categoriesOf(*body) : std::nullopt;
            if (!categories)
                kept.forget();
            return categories;
        },
        [this](const std::optional<Catalogue> &categories) {
            if (categories)
                takeCatalogue(*categories);
            else
                requestCatalogue(QByteArray());
        });
}

void StartupExchange::takeCatalogue(const Catalogue &catalogue)
{
    emit catalogueReceived(catalogue.categories);
    QStringList leftOut;
    if (catalogue.categoriesCut())
        leftOut << tr("Only the first %L1 of the catalogue's %L2 categories are shown.")
                       .arg(catalogue.categories.size())
                       .arg(catalogue.categoriesGiven);
    if (catalogue.modsCut)
        leftOut << tr("Only the first %L1 of the catalogue's %L2 mods are shown.")
                       .arg(catalogue.modsShown)
                       .arg(catalogue.modsGiven);
    emit statusLine(leftOut.isEmpty() ? tr("Ready.") : warningLine(leftOut.join(QLatin1Char(' '))));
    endExchange();
}

void StartupExchange::startSelfUpdate(const VersionDocument &document)
{
    if (document.installerUrl.isEmpty()) {
        showBox(JobBox::Kind::Warning, tr("Outdated"),
                tr("An update to Kavra Vodavi is available. Please update by redownloading the "
                   "installer from the website."));
        quitAfter();
        return;
    }
    showBox(JobBox::Kind::Warning, tr("Outdated"),
            tr("An update to Kavra Vodavi is available. The update will now download."));
    whenBoxesClosed([this, document] { downloadUpdate(document); });
}

void StartupExchange::downloadUpdate(const VersionDocument &document)
{
    emit statusLine(tr("Preparing for update %1...").arg(document.version));

    // Over anything but https from our own host, whoever sits on the way could answer instead,
    // and a local address could keep the download from ever ending.
    const QUrl installerUrl(document.installerUrl, QUrl::TolerantMode);
    QString failure;
    auto installer =
        std::make_unique<QFile>(cache.absoluteFilePath(QStringLiteral("installer.exe")));
    if (!isOnApiHost(installerUrl))
        failure =
            errorLine(tr("The update's address is not a secure address of the server: %1")
                          .arg(visibleText(document.installerUrl.section(QLatin1Char('?'), 0, 0))));
    else if (!cache.mkpath(cache.absolutePath()))
        failure = errorLine(tr("Can't create a directory to download the update!"));
    else if (!openOwnFile(*installer, QIODevice::ReadWrite | QIODevice::Truncate))
        failure = errorLine(tr("Can't create a file to download the update!"));
    if (!failure.isEmpty()) {
        reportFailure(failure, BoxText::translated(BoxText::downloadingUpdateFailed));
        quitAfter();
        return;
    }

    auto *update = new SelfUpdateJob(parent(), installerUrl, std::move(installer), document.version,
                                     document.installerSignature);
    emit jobStarted(update);
    update->start();
    endExchange();
}

void StartupExchange::endExchange()
{
    whenBoxesClosed([this] {
        emit progressStopped();
        end();
    });
}

void StartupExchange::quitAfter()
{
    requestExit();
    endExchange();
}
