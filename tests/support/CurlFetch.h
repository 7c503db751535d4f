#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One answer to a GET that curl made, trusting the test CA only.
struct HttpAnswer
{
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    qint64 headerBytes = 0; // the status line and the headers as they came
    QString failure; // why there is no answer, or ""

    // The values of a header (its name in any case), in the order they came.
    QList<QByteArray> headerValues(const QByteArray &name) const;
    // The first value of a header, or a null array.
    QByteArray header(const QByteArray &name) const;
};

// curl's arguments for a GET of the url with the request headers given ("Name: value"), its body
// written to a file, trusting the test CA only; the options given go before the url. curl sends
// no Accept-Encoding unless asked to.
QStringList curlGetArguments(const QString &url, const QStringList &requestHeaders,
                             const QString &bodyFile, const QStringList &options = QStringList());

HttpAnswer curlGet(const QString &url, const QStringList &requestHeaders = QStringList());
