#include "EventWait.h"
#include "ModalResponder.h"
#include "Steps.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "app/KavraVodavi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStatusBar>

#include <cstdio>

namespace {

constexpr int categories = 4;
constexpr int installedMods = 30;

QString modId(int i)
{
    return QStringLiteral("mod-%1").arg(i);
}

QByteArray catalogueDocument(int mods)
{
    QJsonArray document;
    for (int category = 0; category < categories; ++category) {
        QJsonArray records;
        for (int i = category; i < mods; i += categories)
            records.append(QJsonObject {
                {QStringLiteral("id"), modId(i)},
                {QStringLiteral("displayName"), QStringLiteral("Mod number %1").arg(i)},
                {QStringLiteral("version"), QStringLiteral("1.%1").arg(i % 97)},
                {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))}});
        document.append(
            QJsonObject {{QStringLiteral("name"), QStringLiteral("Category %1").arg(category)},
                         {QStringLiteral("mods"), records}});
    }
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

bool statusIs(const KavraVodavi *window, const char *line)
{
    return window->statusBar()->currentMessage() == QLatin1String(line);
}

} // namespace

// From the moment the last byte of the catalogue document is sent to "Ready.": the server holds
// that byte back until the rest has surely arrived.
StepTime timeCatalogueReply(const QStringList &arguments)
{
    const int mods = arguments.at(0).toInt();
    QSettings settings;
    for (int i = 0; i < installedMods; ++i)
        settings.setValue(QStringLiteral("installed/") + modId(i * 7), QStringLiteral("1.0"));

    TestResponse catalogue = TestResponse::ok(catalogueDocument(mods));
    catalogue.holdAfter = catalogue.body.size() - 1;
    routeStartupExchange(catalogue);
    const TestGameDirectory game;
    ModalResponder responder;
    const auto window = startTestWindow(responder, game);
    if (!runEventsUntil([&] { return statusIs(window.get(), "Downloading available mods..."); },
                        10000)) {
        std::fprintf(stderr, "no catalogue request: %s\n",
                     qPrintable(window->statusBar()->currentMessage()));
        return std::nullopt;
    }
    // Loopback TLS carries far more than 10 MB a second.
    runEventsUntil([] { return false; }, 500 + catalogue.body.size() / 10000);

    QElapsedTimer timer;
    timer.start();
    apiTestServer().releaseHeld();
    const bool ready = runEventsUntil([&] { return statusIs(window.get(), "Ready."); }, 600000);
    const double seconds = secondsOf(timer);
    if (!ready) {
        std::fprintf(stderr, "not ready: %s\n", qPrintable(window->statusBar()->currentMessage()));
        return std::nullopt;
    }
    return seconds;
}
