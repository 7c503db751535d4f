#pragma once

#include <QJsonArray>
#include <QStringList>

// What came of a run of start-up exchanges.
struct ExchangesOutcome
{
    int ended = 0;
    int withTheCatalogue = 0; // ended with the categories expected
    QStringList failures; // the error lines of those that failed
};

// Runs the program's start-up exchange (StartupExchange) count times with the API host its jobs
// ask, atOnce of them under way at a time, as clients that start at the same moment; each with
// the catalogue the earlier ones kept. The game directory has no mod loader.
ExchangesOutcome runStartupExchanges(int count, int atOnce, const QJsonArray &expectedCategories);
