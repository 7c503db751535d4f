#pragma once

class QNetworkAccessManager;

// The program's one access manager for the calling thread (Qt allows a manager on its own thread
// only), made at the first request: transfers to one server share its connections and TLS
// sessions. The application's thread's goes with the application.
QNetworkAccessManager *networkAccess();
