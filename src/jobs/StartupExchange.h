#pragma once

#include "jobs/Job.h"

#include "base/records/Catalogue.h"

#include <QDir>
#include <QVector>

class QNetworkReply;
class QNetworkRequest;
class ReplyWatch;

struct VersionDocument;

// The start-up exchange with the API server: the version document
// (self-update, mod-loader check), then the catalogue. Each document is read up to a bound and
// parsed off the window's thread, the catalogue's categories and mods kept within theirs
// (CatalogueBounds.h). The catalogue is kept between starts and asked for again only
// when it changed (KeptDocument). Ends with the progress bar stopped.
class StartupExchange : public Job
{
    Q_OBJECT

public:
    StartupExchange(QObject *parent, const QDir &gameDirectory, const QDir &cache);

    // Sends the version-check request. A Cancel ends a request under way as a failed request
    // ends, without its box; the documents' reading goes to its end.
    void start() override;

signals:
    // The next reply is the catalogue's.
    void versionReplyTaken();
    // What the server said of the mod loader, before the catalogue is asked for: the digest of its
    // archive (possibly empty), and whether the installed one differs from the server's.
    void modLoaderReported(const QString &archiveSha256, bool installedDiffers);
    // The categories, within their bounds.
    void catalogueReceived(const QVector<CatalogueCategory> &categories);

private:
    void send(const QNetworkRequest &request, void (StartupExchange::*take)(QNetworkReply *));
    void takeVersionReply(QNetworkReply *reply);
    void takeVersionDocument(const VersionDocument &document);
    void takeModLoaderCheck(const VersionDocument &document, bool installedDiffers);
    // Asks with If-None-Match when a validator of a kept copy is given.
    void requestCatalogue(const QByteArray &keptValidator);
    void takeCatalogueReply(QNetworkReply *reply);
    void takeUnchangedCatalogue();
    // Ends with "Ready.", or with a warning that says what was left out.
    void takeCatalogue(const Catalogue &catalogue);
    bool failed(QNetworkReply *reply);
    // Says an update is there, and once that box is closed, downloads it.
    void startSelfUpdate(const VersionDocument &document);
    void downloadUpdate(const VersionDocument &document);
    void endExchange();
    void quitAfter();

    QDir gameDirectory;
    QDir cache;
    ReplyWatch *watch = nullptr;
    QByteArray sentValidator;
    QByteArray body; // of the reply under way, so far
};
