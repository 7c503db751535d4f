#pragma once

#include <QString>

// What the About box names: this build and the libraries it runs with, the server it asks, and
// where its log is (the home folder written as "~").
struct AboutFacts
{
    QString programVersion;
    QString qtVersion;
    QString openSslVersion;
    QString libarchiveVersion;
    QString apiHost;
    QString logPath;
};

AboutFacts aboutFacts();
