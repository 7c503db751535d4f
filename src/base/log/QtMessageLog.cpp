/*
 * Sends each Qt message through copyToRunLog, which writes it to the run's log under a lowercase
 * kind word and then calls the handler that was installed before this one.
 */
#include "QtMessageLog.h"

#include "base/log/RunLog.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previousHandler = nullptr;

QString kindOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("debug");
    case QtInfoMsg:
        return QStringLiteral("info");
    case QtWarningMsg:
        return QStringLiteral("warning");
    case QtCriticalMsg:
        return QStringLiteral("critical");
    case QtFatalMsg:
        return QStringLiteral("fatal");
    }
    // Only reached for a type outside Qt's five, which is still logged under a general word.
    return QStringLiteral("message");
}

// Written before it is handed on: the previous handler ends the process on qFatal.
void copyToRunLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    RunLog::write(kindOf(type), message);
    previousHandler(type, context, message);
}

} // namespace

void copyQtMessagesToRunLog()
{
    // A later call finds the earlier handler kept and leaves the installed one as it is.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(copyToRunLog);
}
