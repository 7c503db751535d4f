/*
 * Steps that answer the window with extreme server replies: an archive whose NOTES file is one
 * huge line, and a download whose response head never ends. Each step routes the reply on the test
 * server and starts a window. It then clicks Install or calls download and runs events until the
 * window is idle. The time is measured while a WindowThreadWatch samples the window thread's
 * longest stall. Helpers build a one-mod catalogue, wait for "Ready.", select the first row and
 * print the stall with the status line cut short.
 */
#include "BenchWindow.h"
#include "EventWait.h"
#include "Steps.h"
#include "TestArchive.h"
#include "TlsTestServer.h"
#include "WindowThreadWatch.h"
#include "catalogue/ModlistTableLookup.h"

#include <QCryptographicHash>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryFile>

#include <cstdio>

// What a server could send to freeze the window: each step prints the window thread's longest wait
// to stderr; main prints the process's peak memory.
namespace {

// Wraps the mod in a single category "Maps", as the same compact JSON array of categories a full
// catalogue uses.
QByteArray oneModCatalogue(const QJsonObject &mod)
{
    const QJsonObject category {{QStringLiteral("name"), QStringLiteral("Maps")},
                                {QStringLiteral("mods"), QJsonArray {mod}}};
    return QJsonDocument(QJsonArray {category}).toJson(QJsonDocument::Compact);
}

// The status line is cut to 200 characters, so a reply that puts huge text on it cannot flood
// stderr.
void printLongestWait(const WindowThreadWatch &watch, KavraVodavi *window)
{
    std::fprintf(stderr, "window thread longest wait: %lld ms after \"%s\", ended with \"%s\"\n",
                 watch.longestWaitMs(), qPrintable(watch.shownBeforeLongestWait()),
                 qPrintable(statusLine(window).left(200)));
}

// The catalogue is routed before the window is started. The window is returned only once the
// status reads "Ready." within ten minutes; otherwise nullptr, with the reason on stderr.
std::unique_ptr<KavraVodavi> readyWindow(ModalResponder &responder, const TestGameDirectory &game,
                                         const QByteArray &catalogue)
{
    routeStartupExchange(TestResponse::ok(catalogue));
    auto window = startTestWindow(responder, game);
    if (!runEventsUntil([&] { return statusLine(window.get()) == QLatin1String("Ready."); },
                        600000)) {
        std::fprintf(stderr, "not ready: %s\n", qPrintable(statusLine(window.get()).left(200)));
        return nullptr;
    }
    return window;
}

// Selects row 0 as a whole row and clears any earlier selection; it expects the current tab to
// have a table with at least one row.
void selectFirstRow(KavraVodavi *window)
{
    QTableView *table = currentModlistTable(tabsOf(*window));
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::ClearAndSelect
                                        | QItemSelectionModel::Rows);
}

} // namespace

// An archive whose NOTES holds that many bytes on one line, installed from its row: Install
// clicked to idle, the notes box closed by the responder.
StepTime timeArchiveNotes(const QStringList &arguments)
{
    // A NOTES file of one repeated byte compresses well, so the archive's size is printed next to
    // the notes length.
    const QByteArray archive =
        zipOf({TestEntry::file("readme.txt", "read me"),
               TestEntry::file("NOTES", QByteArray(arguments.at(0).toInt(), 'n'))});
    std::fprintf(stderr, "archive of %d bytes\n", int(archive.size()));
    // Routes the download address for id "noted", so that Install on the catalogue row fetches
    // this archive.
    apiTestServer().route(QStringLiteral("/api/download-mod?id=noted"), TestResponse::ok(archive));
    // The catalogue's sha256 is the hex digest of these exact archive bytes, so the install's
    // digest check can match.
    const QJsonObject mod {
        {QStringLiteral("id"), QStringLiteral("noted")},
        {QStringLiteral("displayName"), QStringLiteral("Noted")},
        {QStringLiteral("version"), QStringLiteral("1.0")},
        {QStringLiteral("sha256"),
         QString::fromLatin1(
             QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex())}};
    const TestGameDirectory game;
    ModalResponder responder;
    const auto window = readyWindow(responder, game, oneModCatalogue(mod));
    if (!window)
        return std::nullopt;
    // The responder is told to press OK on the next box, which closes the notes box.
    responder.expect(ModalResponder::pressOk());
    QElapsedTimer timer;
    timer.start();
    const WindowThreadWatch watch([&] { return statusLine(window.get()); });
    selectFirstRow(window.get());
    installButtonOf(*window)->click();
    // Idle alone is not enough: the step also waits until the responder has used its answer, so
    // the notes box is counted in the time.
    const bool ended = waitUntilIdle(window.get())
        && runEventsUntil([&] { return responder.pendingAnswers() == 0; }, 600000);
    const double seconds = secondsOf(timer);
    printLongestWait(watch, window.get());
    // When no box was recorded the step fails; otherwise the text length of the last box shows how
    // much of the notes reached it.
    if (!ended || responder.seen().isEmpty()) {
        std::fprintf(stderr, "no notes box: %s\n", qPrintable(statusLine(window.get())));
        return std::nullopt;
    }
    std::fprintf(stderr, "notes box of %d characters\n", int(responder.seen().last().text.size()));
    return seconds;
}

// A download whose answer's head never ends: to its failure.
StepTime timeEndlessHead(const QStringList &)
{
    TestResponse endless;
    endless.endlessHead = true;
    apiTestServer().route(QStringLiteral("/endless-head"), endless);
    const BenchWindow bench;
    // Parented to the window, so the file is deleted with it; the empty continuation never takes
    // it over.
    auto *target = new QTemporaryFile(bench.window.get());
    if (!target->open())
        return std::nullopt;
    QElapsedTimer timer;
    timer.start();
    const WindowThreadWatch watch([&] { return statusLine(bench.window.get()); });
    // Busy as a mod download leaves the window, so that its end is seen.
    progressBarOf(*bench.window)->setMaximum(0);
    bench.window->download(apiTestServer().url(QStringLiteral("/endless-head")), QString(), target,
                           [] {});
    const bool ended = waitUntilIdle(bench.window.get());
    const double seconds = secondsOf(timer);
    printLongestWait(watch, bench.window.get());
    // Only reaching idle is required; the download is expected to fail.
    return ended ? std::optional<double>(seconds) : std::nullopt;
}
