#include "BenchWindow.h"
#include "Steps.h"
#include "app/Reporting.h"
#include "install/MergeDirectory.h"

#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

namespace {

// Starts a download of address into a new temporary file, as a mod download does, and runs the
// event loop until the window is idle again. onDownloaded takes over the file.
StepTime timeDownloadInto(KavraVodavi *window, const QUrl &address, const QString &sha256,
                          const std::function<bool(QTemporaryFile *)> &onDownloaded)
{
    auto *target = new QTemporaryFile;
    if (!target->open()) {
        std::fprintf(stderr, "no temporary file: %s\n", qPrintable(target->errorString()));
        delete target;
        return std::nullopt;
    }
    bool finished = false;
    QElapsedTimer timer;
    timer.start();
    enterBusyState(window);
    window->download(address, sha256, target, [&finished, target, onDownloaded] {
        finished = onDownloaded(target);
    });
    const bool ended = waitUntilIdle(window);
    const double seconds = secondsOf(timer);
    if (!ended || !finished) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(statusLine(window)));
        return std::nullopt;
    }
    return seconds;
}

} // namespace

StepTime timeDownload(const QStringList &arguments)
{
    const BenchWindow bench;
    // Removing the file is no part of a download: it goes after the clock stops.
    std::unique_ptr<QTemporaryFile> downloaded;
    return timeDownloadInto(bench.window.get(), QUrl(arguments.at(0)), QString(),
                            [&downloaded](QTemporaryFile *file) {
                                downloaded.reset(file);
                                return true;
                            });
}

StepTime timeInstallChain(const QStringList &arguments)
{
    const BenchWindow bench;
    KavraVodavi *window = bench.window.get();
    return timeDownloadInto(window, QUrl(arguments.at(0)), arguments.at(1),
                            [window](QTemporaryFile *file) {
                                const std::unique_ptr<QTemporaryFile> archive(file);
                                const QTemporaryDir extracted;
                                archive->seek(0);
                                return window->extractArchive(archive.get(), extracted)
                                    && mergeDirectory(QDir(extracted.path()), window->installDir);
                            });
}
