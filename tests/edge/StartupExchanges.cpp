#include "StartupExchanges.h"

#include "jobs/StartupExchange.h"

#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

ExchangesOutcome runStartupExchanges(int count, int atOnce, const QJsonArray &expectedCategories)
{
    ExchangesOutcome outcome;
    const QVector<CatalogueCategory> expected = catalogueFromJson(expectedCategories).categories;
    const QTemporaryDir game;
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QObject owner;
    QEventLoop loop;
    // Ends the wait when no exchange ended for a while, however long all of them take: a build
    // with sanitizers is some ten times slower.
    QTimer stalled;
    stalled.setSingleShot(true);
    stalled.setInterval(30000);
    QObject::connect(&stalled, &QTimer::timeout, &loop, &QEventLoop::quit);
    int started = 0;
    std::function<void()> startNext = [&] {
        auto *exchange = new StartupExchange(&owner, QDir(game.path()), cache);
        ++started;
        QObject::connect(exchange, &StartupExchange::catalogueReceived,
                         [&](const QVector<CatalogueCategory> &categories) {
                             if (categories == expected)
                                 ++outcome.withTheCatalogue;
                         });
        QObject::connect(exchange, &Job::statusLine, [&](const QString &line) {
            if (line.startsWith(QLatin1String("ERROR")))
                outcome.failures.append(line);
        });
        QObject::connect(exchange, &Job::finished, [&] {
            ++outcome.ended;
            stalled.start();
            if (started < count)
                startNext();
            else if (outcome.ended == count)
                loop.quit();
        });
        exchange->start();
    };
    while (started < qMin(atOnce, count))
        startNext();
    // Not QTest::qWaitFor: it sleeps 10 ms between its looks at the events, and an exchange has
    // half a dozen hops between threads and the network, each of which would wait for it.
    stalled.start();
    loop.exec();
    if (outcome.ended < count)
        outcome.failures.append(QStringLiteral("%1 of %2 exchanges ended; none more for 30 seconds")
                                    .arg(outcome.ended)
                                    .arg(count));
    return outcome;
}
