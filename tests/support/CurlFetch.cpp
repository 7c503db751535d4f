/*
 * Runs curl for a GET, with the body saved to a temporary file and the status line and headers
 * printed to standard output. It then parses those headers into an HttpAnswer.
 */
#include "CurlFetch.h"

#include "ExternalProgram.h"
#include "TestData.h"

#include <QTemporaryFile>

QList<QByteArray> HttpAnswer::headerValues(const QByteArray &name) const
{
    QList<QByteArray> values;
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            values << header.second;
    }
    return values;
}

QByteArray HttpAnswer::header(const QByteArray &name) const
{
    return headerValues(name).value(0);
}

QStringList curlGetArguments(const QString &url, const QStringList &requestHeaders,
                             const QString &bodyFile, const QStringList &options)
{
    // The fixed options come first, then one --header per request header, then the caller's
    // options and, last, the url.
    QStringList arguments {QStringLiteral("--silent"), QStringLiteral("--show-error"),
                           QStringLiteral("--cacert"), testDataPath(QStringLiteral("ca.pem")),
                           QStringLiteral("--output"), bodyFile};
    for (const QString &header : requestHeaders)
        arguments << QStringLiteral("--header") << header;
    return arguments + options + QStringList {url};
}

HttpAnswer curlGet(const QString &url, const QStringList &requestHeaders)
{
    HttpAnswer answer;
    QTemporaryFile body;
    if (!body.open()) {
        answer.failure = QStringLiteral("no file for the body: ") + body.errorString();
        return answer;
    }
    const ProgramRun curl =
        runProgram(QStringLiteral("curl"),
                   curlGetArguments(url, requestHeaders, body.fileName(),
                                    {QStringLiteral("--dump-header"), QStringLiteral("-")}));
    answer.failure = failureOf(curl);
    if (!answer.failure.isEmpty())
        return answer;
    answer.headerBytes = curl.output.size();
    const QList<QByteArray> lines = curl.output.split('\n');
    // The second space-separated word of the first line: "HTTP/1.1 404 Not Found" gives 404, and a
    // missing word gives 0.
    answer.status = lines.value(0).split(' ').value(1).toInt();
    for (const QByteArray &line : lines.mid(1)) {
        // The status line and the blank line at the end have no colon and are skipped; trimmed()
        // drops the trailing carriage return from each value.
        const int colon = line.indexOf(':');
        if (colon > 0)
            answer.headers << qMakePair(line.left(colon), line.mid(colon + 1).trimmed());
    }
    answer.body = body.readAll();
    return answer;
}
