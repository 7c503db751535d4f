/*
 * These helpers start the main window against the test TLS server. The server's start-up routes
 * are set, the game directory is remembered, and an answer for prepareStart's modal is queued
 * before the window is made. Further helpers build a one-mod catalogue whose archive the server
 * also serves, install the first row, and find the window's widgets by object name, ending the
 * process when one is missing. closeTestWindow destroys the window, the responder and the game
 * directory in that order, then fails the test on any modal that came up without an answer.
 */
#include "TestWindow.h"

#include "ModalResponder.h"
#include "TestJson.h"
#include "TlsTestServer.h"
#include "app/StartUp.h"
#include "base/records/Catalogue.h"
#include "base/records/Mod.h"
#include "catalogue/CatalogueTab.h"
#include "gamedir/GameDirectorySettings.h"
#include "window/KavraVodavi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

// Without a parent the system temporary folder is used, and without a name the test application's
// name is.
TestGameDirectory::TestGameDirectory(const QString &name, const QString &parent)
    : directory((parent.isEmpty() ? QDir::tempPath() : parent) + QLatin1Char('/')
                + (name.isEmpty() ? QCoreApplication::applicationName() : name)
                + QStringLiteral("-XXXXXX"))
{
    // An empty Velmora.exe is put in the folder as soon as it is made.
    QFile executable(directory.filePath(QStringLiteral("Velmora.exe")));
    executable.open(QIODevice::WriteOnly);
}

std::unique_ptr<KavraVodavi> startTestWindow(ModalResponder &responder,
                                             const TestGameDirectory &gameDirectory)
{
    // This is called first so that the server exists before prepareStart runs; the reference it
    // returns is not needed here.
    apiTestServer();
    rememberGameDirectory(gameDirectory.path());
    // If prepareStart shows a modal, this queued answer accepts it; any further modal is recorded
    // as unexpected.
    responder.expect(ModalResponder::accept());
    const std::optional<QDir> chosen = prepareStart();
    // When prepareStart gives no directory, no window is made and the caller gets a null pointer.
    if (!chosen)
        return nullptr;
    auto window = std::make_unique<KavraVodavi>(*chosen);
    window->show();
    return window;
}

void routeStartupExchange(const TestResponse &catalogue, const QString &modLoaderArchiveSha256)
{
    TlsTestServer &server = apiTestServer();
    server.route(
        QStringLiteral("/api/core-versions"),
        TestResponse::ok(QStringLiteral("{\"kavra-vodavi\":{\"version\":\"%1\"},"
                                        "\"mod-loader\":{\"archive\":\"%2\"}}")
                             .arg(QCoreApplication::applicationVersion(), modLoaderArchiveSha256)
                             .toUtf8()));
    server.route(QStringLiteral("/api/modlist"), catalogue);
}

std::unique_ptr<KavraVodavi> startReadyTestWindow(ModalResponder &responder,
                                                  const TestGameDirectory &gameDirectory,
                                                  const QByteArray &catalogue,
                                                  const QString &modLoaderArchiveSha256)
{
    routeStartupExchange(TestResponse::ok(catalogue), modLoaderArchiveSha256);
    auto window = startTestWindow(responder, gameDirectory);
    // The wait lasts up to ten seconds. On a timeout only a warning is printed, and the window is
    // still returned.
    if (!QTest::qWaitFor(
            [&] { return window->statusBar()->currentMessage() == QLatin1String("Ready."); },
            10000))
        qWarning("The start-up exchange did not end with \"Ready.\"");
    return window;
}

QByteArray servedOneModCatalogue(const QString &category, const QString &id,
                                 const QString &displayName, const QByteArray &archive)
{
    // The archive is routed under its id before the catalogue is built, so the download URL
    // answers as soon as the catalogue is served. The catalogue's sha256 is taken from the same
    // bytes, so the downloaded archive matches it.
    apiTestServer().route(QStringLiteral("/api/download-mod?id=") + id, TestResponse::ok(archive));
    const QJsonObject mod {{QStringLiteral("id"), id},
                           {QStringLiteral("displayName"), displayName},
                           {QStringLiteral("version"), QStringLiteral("1.0")},
                           {QStringLiteral("sha256"), sha256Text(archive)}};
    return QJsonDocument(QJsonArray {QJsonObject {{QStringLiteral("name"), category},
                                                  {QStringLiteral("mods"), QJsonArray {mod}}}})
        .toJson();
}

void installFirstRow(KavraVodavi &window)
{
    auto *table = tabsOf(window)->currentWidget()->findChild<QTableView *>();
    // Row 0 of the current tab's first table is selected as a whole row, replacing any earlier
    // selection, before the install button is clicked.
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::ClearAndSelect
                                        | QItemSelectionModel::Rows);
    installButtonOf(window)->click();
}

void closeTestWindow(std::unique_ptr<KavraVodavi> &window,
                     std::unique_ptr<ModalResponder> &responder,
                     std::unique_ptr<TestGameDirectory> &gameDirectory)
{
    // The unexpected list is read before the responder is destroyed. The check comes after all
    // three resets because QVERIFY2 returns at once on failure and would otherwise leave them
    // alive.
    const QStringList unexpected = responder ? responder->unexpected() : QStringList();
    // The window goes first, while the responder is still running and the game directory still
    // exists.
    window.reset();
    responder.reset();
    gameDirectory.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

namespace {

template<typename Widget> Widget *widgetOf(const KavraVodavi &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QLatin1String(name));
    // A missing widget ends the process with qFatal instead of returning null, so the accessors
    // below never give a null pointer.
    if (!widget)
        qFatal("The window has no %s", name);
    return widget;
}

} // namespace

QProgressBar *progressBarOf(const KavraVodavi &window)
{
    return widgetOf<QProgressBar>(window, "progressBar");
}

QTabWidget *tabsOf(const KavraVodavi &window)
{
    return widgetOf<QTabWidget>(window, "tabWidget");
}

QPushButton *installButtonOf(const KavraVodavi &window)
{
    return widgetOf<QPushButton>(window, "patchButton");
}

QWidget *modLoaderBannerOf(const KavraVodavi &window)
{
    return widgetOf<QWidget>(window, "modLoaderUpdateWidget");
}

QPushButton *modLoaderUpdateButtonOf(const KavraVodavi &window)
{
    return widgetOf<QPushButton>(window, "modLoaderUpdateButton");
}

QWidget *launchOptionsBannerOf(const KavraVodavi &window)
{
    return widgetOf<QWidget>(window, "launchOptionsWidget");
}

QLabel *launchOptionsLineOf(const KavraVodavi &window)
{
    return widgetOf<QLabel>(window, "launchOptionsLine");
}

QPushButton *copyLaunchOptionsButtonOf(const KavraVodavi &window)
{
    return widgetOf<QPushButton>(window, "copyLaunchOptionsButton");
}

QPushButton *dismissLaunchOptionsButtonOf(const KavraVodavi &window)
{
    return widgetOf<QPushButton>(window, "dismissLaunchOptionsButton");
}

void addTestCatalogueTab(KavraVodavi &window, const QString &title, const QJsonArray &mods)
{
    // The mod predicate answers false for every mod, and the second callback does nothing.
    addCatalogueTab(
        tabsOf(window), installButtonOf(window), catalogueCategory(title, mods),
        [](const Mod &) { return false; }, [] {});
}
