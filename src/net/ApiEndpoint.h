#pragma once

#include <QString>
#include <QUrl>

// "https://" + API host + pathAndQuery, parsed tolerantly. The host is KAVRA_VODAVI_API_HOST
// when set, else the compiled-in one. The first call also adds the certificates of the PEM
// file named by KAVRA_VODAVI_CA_CERTS to the trusted CAs; both are read once.
QUrl apiUrl(const QString &pathAndQuery);

// Whether url is an https address on the API's own host and port: what a downloaded program may
// come from.
bool isOnApiHost(const QUrl &url);
