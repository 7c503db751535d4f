#pragma once

#include <QNetworkRequest>

// The two documents of the start-up exchange. Both follow redirects, except from HTTPS to HTTP.
QNetworkRequest versionCheckRequest();
QNetworkRequest catalogueRequest();
