#pragma once

#include "ui_KavraVodavi.h"

#include <QDir>
#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <functional>

class QFile;
class QTemporaryDir;
struct Mod;
struct archive;

// Called once after an error-free, digest-checked download; owns the downloaded file from then on.
using DownloadContinuation = std::function<void()>;
// Receives the directory of an extracted archive; the directory is removed when it returns.
using ExtractionContinuation = std::function<void(const QTemporaryDir &)>;

class KavraVodavi : public QMainWindow
{
    Q_OBJECT

public:
    explicit KavraVodavi(QWidget *parent = nullptr);
    ~KavraVodavi() override;

    void download(const QUrl &url, const QString &expectedSha256, QFile *target,
                  const DownloadContinuation &onDownloaded);
    void downloadMod(const Mod &mod, const ExtractionContinuation &onExtracted);
    void installSelectedMod();
    void uninstallSelectedMod();
    void updateModLoader();
    bool extractArchive(QFile *file, const QTemporaryDir &directory);
    int copyEntryData(archive *reader, archive *writer);

    Ui::KavraVodaviClass ui;
    QDir installDir;
    bool versionCheckDone = false;
    QString modLoaderArchiveSha256;
};
