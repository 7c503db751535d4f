/*
 * Reads an nginx access log and reduces each line to its method, target and status, using the
 * quote-delimited fields of the combined format.
 */
#include "AccessLog.h"

#include <QFile>

QStringList requestsInAccessLog(const QString &path)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList requests;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> quoted = line.split('"');
        // Lines without a quoted request are skipped, such as the empty piece after the final
        // newline.
        if (quoted.size() < 3)
            continue;
        const QList<QByteArray> request = quoted[1].split(' ');
        // After "GET /a HTTP/1.1" comes " 200 512 ", whose first token gives "GET /a 200".
        const QByteArray status = quoted[2].trimmed().split(' ').value(0);
        requests << QString::fromLatin1(request.value(0) + ' ' + request.value(1) + ' ' + status);
    }
    return requests;
}
