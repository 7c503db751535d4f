#include "BenchWindow.h"
#include "EventWait.h"
#include "Steps.h"
#include "TlsTestServer.h"
#include "WindowThreadWatch.h"
#include "catalogue/ModlistTableLookup.h"

#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QtTest>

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

// One mod in each of that many categories.
QByteArray categoriesDocument(int count)
{
    QJsonArray document;
    for (int category = 0; category < count; ++category) {
        const QJsonObject mod {{QStringLiteral("id"), modId(category)},
                               {QStringLiteral("displayName"), QStringLiteral("Mod")},
                               {QStringLiteral("version"), QStringLiteral("1.0")}};
        document.append(
            QJsonObject {{QStringLiteral("name"), QStringLiteral("Category %1").arg(category)},
                         {QStringLiteral("mods"), QJsonArray {mod}}});
    }
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

// The start-up's end: "Ready.", or the warning that the catalogue was cut.
bool startupEnded(KavraVodavi *window)
{
    const QString line = statusLine(window);
    return line == QLatin1String("Ready.") || line.startsWith(QLatin1String("WARN: "));
}

// From the moment the last byte of the catalogue document is sent to the start-up's end: the
// server holds that byte back until the rest has surely arrived. The window thread's longest wait
// goes to stderr, counted on for a second after what follows the end, when given.
StepTime timeCatalogueDocument(const QByteArray &document,
                               const std::function<void(KavraVodavi *)> &afterTheEnd = {})
{
    TestResponse catalogue = TestResponse::ok(document);
    catalogue.holdAfter = catalogue.body.size() - 1;
    routeStartupExchange(catalogue);
    const TestGameDirectory game;
    ModalResponder responder;
    const auto window = startTestWindow(responder, game);
    if (!runEventsUntil(
            [&] {
                return statusLine(window.get()) == QLatin1String("Downloading available mods...");
            },
            10000)) {
        std::fprintf(stderr, "no catalogue request: %s\n", qPrintable(statusLine(window.get())));
        return std::nullopt;
    }
    // Loopback TLS carries far more than 10 MB a second.
    runEventsUntil([] { return false; }, 500 + catalogue.body.size() / 10000);

    QElapsedTimer timer;
    timer.start();
    const WindowThreadWatch watch([&] { return statusLine(window.get()); });
    apiTestServer().releaseHeld();
    const bool ready = runEventsUntil([&] { return startupEnded(window.get()); }, 600000);
    const double seconds = secondsOf(timer);
    if (ready && afterTheEnd) {
        afterTheEnd(window.get());
        runEventsUntil([] { return false; }, 1000);
    }
    std::fprintf(stderr, "window thread longest wait: %lld ms after \"%s\", ended with \"%s\"\n",
                 watch.longestWaitMs(), qPrintable(watch.shownBeforeLongestWait()),
                 qPrintable(statusLine(window.get())));
    if (!ready) {
        std::fprintf(stderr, "not ready: %s\n", qPrintable(statusLine(window.get())));
        return std::nullopt;
    }
    return seconds;
}

} // namespace

StepTime timeCatalogueReply(const QStringList &arguments)
{
    QSettings settings;
    for (int i = 0; i < installedMods; ++i)
        settings.setValue(QStringLiteral("installed/") + modId(i * 7), QStringLiteral("1.0"));
    return timeCatalogueDocument(catalogueDocument(arguments.at(0).toInt()));
}

StepTime timeManyCategories(const QStringList &arguments)
{
    return timeCatalogueDocument(categoriesDocument(arguments.at(0).toInt()));
}

// The catalogue's "notes" of a mod, that many characters on one line, shown as its row is
// selected.
StepTime timeCatalogueNotes(const QStringList &arguments)
{
    const QJsonObject mod {
        {QStringLiteral("id"), QStringLiteral("noted")},
        {QStringLiteral("displayName"), QStringLiteral("Noted")},
        {QStringLiteral("version"), QStringLiteral("1.0")},
        {QStringLiteral("notes"), QString(arguments.at(0).toInt(), QLatin1Char('n'))}};
    const QJsonObject category {{QStringLiteral("name"), QStringLiteral("Maps")},
                                {QStringLiteral("mods"), QJsonArray {mod}}};
    return timeCatalogueDocument(
        QJsonDocument(QJsonArray {category}).toJson(QJsonDocument::Compact),
        [](KavraVodavi *window) {
            QTableView *table = currentModlistTable(tabsOf(*window));
            table->selectionModel()->select(table->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect
                                                | QItemSelectionModel::Rows);
        });
}

// One keystroke in the search field, the mean of a word typed letter by letter and of the Esc that
// clears it: every page filtered, its title counted and the page on screen drawn again.
StepTime timeSearchKeystroke(const QStringList &arguments)
{
    routeStartupExchange(TestResponse::ok(catalogueDocument(arguments.at(0).toInt())));
    const TestGameDirectory game;
    ModalResponder responder;
    const auto window = startTestWindow(responder, game);
    if (!runEventsUntil([&] { return statusLine(window.get()) == QLatin1String("Ready."); },
                        600000)) {
        std::fprintf(stderr, "not ready: %s\n", qPrintable(statusLine(window.get())));
        return std::nullopt;
    }
    QApplication::setActiveWindow(window.get());
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("searchField"));
    field->setFocus();
    runEventsUntil([] { return false; }, 200);

    const QString word = QStringLiteral("number 4217");
    QElapsedTimer timer;
    timer.start();
    for (const QChar letter : word) {
        QTest::keyClick(field, letter.toLatin1());
        QCoreApplication::processEvents();
    }
    QTest::keyClick(field, Qt::Key_Escape);
    QCoreApplication::processEvents();
    const double seconds = secondsOf(timer);
    if (!field->text().isEmpty()) {
        std::fprintf(stderr, "Esc left the search \"%s\"\n", qPrintable(field->text()));
        return std::nullopt;
    }
    return seconds / (word.size() + 1);
}
