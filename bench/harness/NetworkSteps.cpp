#include "BenchWindow.h"
#include "EventWait.h"
#include "Steps.h"
#include "TlsTestServer.h"
#include "WindowThreadWatch.h"
#include "base/installation/InstallationRecord.h"
#include "base/records/Mod.h"
#include "catalogue/ModlistTableLookup.h"

#include <QItemSelectionModel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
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
    // Busy as a mod download leaves the window, so that its end is seen.
    progressBarOf(*window)->setMaximum(0);
    window->download(address, sha256, target,
                     [&finished, target, onDownloaded] { finished = onDownloaded(target); });
    const bool ended = waitUntilIdle(window);
    const double seconds = secondsOf(timer);
    if (!ended || !finished) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(statusLine(window)));
        return std::nullopt;
    }
    return seconds;
}

// The catalogue row of the mod of that id, in the current tab.
QPersistentModelIndex catalogueRow(KavraVodavi *window, const QString &id)
{
    const QTableView *table = currentModlistTable(tabsOf(*window));
    const QAbstractItemModel *model = table ? table->model() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::UserRole).value<Mod>().id == id)
            return index;
    }
    return QPersistentModelIndex();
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

namespace {

// Selects the row, clicks Install and waits until the window is idle again with "Done.".
StepTime timeInstall(KavraVodavi *window, const QPersistentModelIndex &row)
{
    QElapsedTimer timer;
    timer.start();
    const WindowThreadWatch watch([window] { return statusLine(window); });
    currentModlistTable(tabsOf(*window))
        ->selectionModel()
        ->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    installButtonOf(*window)->click();
    const bool ended = waitUntilIdle(window);
    const double seconds = secondsOf(timer);
    std::fprintf(stderr, "window thread longest wait: %lld ms after \"%s\"\n",
                 watch.longestWaitMs(), qPrintable(watch.shownBeforeLongestWait()));
    if (!ended || statusLine(window) != QLatin1String("Done.")) {
        std::fprintf(stderr, "the installation failed: %s\n", qPrintable(statusLine(window)));
        return std::nullopt;
    }
    return seconds;
}

// The Install command's chain (download, digest check, extraction, installation) of the mod of
// that id, in a window whose whole start-up exchange went to the published tree at the API host.
// Over another version: the mod is installed first, untimed, and its record made to name another
// version, so that the chain timed is a clean update.
StepTime timeChain(const QStringList &arguments, bool overAnotherVersion)
{
    // The test server sets the API host when it first starts; the tree's host must win.
    apiTestServer();
    qputenv("KAVRA_VODAVI_API_HOST", arguments.at(0).toUtf8());
    const TestGameDirectory game;
    ModalResponder responder;
    const auto window = startTestWindow(responder, game);
    if (!runEventsUntil([&] { return statusLine(window.get()) == QLatin1String("Ready."); },
                        60000)) {
        std::fprintf(stderr, "the start-up exchange failed: %s\n",
                     qPrintable(statusLine(window.get())));
        return std::nullopt;
    }
    const QPersistentModelIndex row = catalogueRow(window.get(), arguments.at(1));
    if (!row.isValid()) {
        std::fprintf(stderr, "no mod %s in the catalogue\n", qPrintable(arguments.at(1)));
        return std::nullopt;
    }
    if (overAnotherVersion) {
        const QDir gameDirectory(game.path());
        InstallationRecord record;
        if (!timeInstall(window.get(), row)
            || readInstallationRecord(gameDirectory, arguments.at(1), &record)
                != RecordReading::Read) {
            return std::nullopt;
        }
        record.head.version = QStringLiteral("0.9");
        if (!writeInstallationRecord(gameDirectory, arguments.at(1), record))
            return std::nullopt;
    }
    return timeInstall(window.get(), row);
}

} // namespace

StepTime timeInstallChain(const QStringList &arguments)
{
    return timeChain(arguments, false);
}

StepTime timeUpdateChain(const QStringList &arguments)
{
    return timeChain(arguments, true);
}
