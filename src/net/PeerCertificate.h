#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

// Whether the certificate is one for the host. When it has alternative names (DNS names or IP
// addresses) only they count: a common name that matches does not make up for them. Qt's own
// check accepts such a common name. A "*." wildcard stands for exactly one whole left-most label,
// and never right above a single label ("*.com").
bool certificateNamesHost(const QSslCertificate &certificate, const QString &host);

// Qt's words for each distinct problem, joined by "; ": the reason behind a handshake that failed.
QString certificateProblemText(const QList<QSslError> &errors);

// Qt's words for a certificate that is not one for the host.
QString hostNameMismatchText();
