#pragma once

#include <QString>
#include <QStringList>

// Each request of an nginx access log in its default ("combined") format, in the order they were
// logged, as "GET <path and query> <status>"; none when the log cannot be read.
QStringList requestsInAccessLog(const QString &path);
