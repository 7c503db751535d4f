#pragma once

#include <QDir>

class KavraVodavi;
class QNetworkAccessManager;
class QNetworkReply;

// Handles both replies of the start-up manager, told apart by the window's versionCheckDone:
// the version document (self-update, mod-loader check, catalogue request), then the catalogue.
void handleApiReply(QNetworkReply *reply, KavraVodavi *window, const QDir &cache,
                    QNetworkAccessManager *manager);
