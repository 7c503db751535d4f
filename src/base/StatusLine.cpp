/*
 * Wraps a reason in the translated "ERROR: %1" or "WARN: %1" pattern under the StatusLine context.
 */
#include "StatusLine.h"

#include <QCoreApplication>

QString errorLine(const QString &reason)
{
    return QCoreApplication::translate("StatusLine", "ERROR: %1").arg(reason);
}

QString warningLine(const QString &reason)
{
    return QCoreApplication::translate("StatusLine", "WARN: %1").arg(reason);
}
