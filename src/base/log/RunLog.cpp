#include "RunLog.h"

#include "base/log/HomeAsTilde.h"
#include "base/records/CatalogueBounds.h"
#include "base/records/VisibleText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct OpenLog
{
    QMutex mutex;
    std::unique_ptr<QFile> file;
    QString folder;
    // An address's query and fragment, up to what ends the address in a text. Kept here, where
    // a message of Qt's at the very end still finds it.
    const QRegularExpression addressQuery {
        QStringLiteral("(\\b[A-Za-z][A-Za-z0-9+.-]*://[^\\s?#]*)[?#][^\\s)\\]>\"']*")};
};

// Outlives the application object: Qt may still have something to say at the very end.
Q_GLOBAL_STATIC(OpenLog, openLog)

const QRegularExpression
    logName(QStringLiteral("^kavra-vodavi-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d+))?\\.log$"));

struct LogFile
{
    QString name;
    QString startTime;
    int runOfThatSecond;

    bool operator<(const LogFile &other) const
    {
        return startTime != other.startTime ? startTime < other.startTime
                                            : runOfThatSecond < other.runOfThatSecond;
    }
};

QString fileName(const QString &startTime, int runOfThatSecond)
{
    const QString run =
        runOfThatSecond > 1 ? QLatin1Char('-') + QString::number(runOfThatSecond) : QString();
    return QStringLiteral("kavra-vodavi-") + startTime + run + QStringLiteral(".log");
}

// The logs of the folder, oldest first.
std::vector<LogFile> logsIn(const QDir &folder)
{
    std::vector<LogFile> logs;
    const QStringList names = folder.entryList({QStringLiteral("kavra-vodavi-*.log")}, QDir::Files);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = logName.match(name);
        if (match.hasMatch())
            logs.push_back({name, match.captured(1), qMax(1, match.captured(2).toInt())});
    }
    std::sort(logs.begin(), logs.end());
    return logs;
}

// A second run started in the same second gets "-2", and so on, after the last run of that second
// even when older ones of it are gone: the name must sort after theirs.
std::unique_ptr<QFile> createLogFile(const QDir &folder)
{
    const QString startTime =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    int lastRun = 0;
    for (const LogFile &log : logsIn(folder)) {
        if (log.startTime == startTime)
            lastRun = log.runOfThatSecond;
    }
    for (int run = lastRun + 1;; ++run) {
        auto file = std::make_unique<QFile>(folder.filePath(fileName(startTime, run)));
        if (file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::NewOnly
                       | QIODevice::Text))
            return file;
        if (!file->exists())
            return nullptr;
    }
}

void removeOlderRuns(QDir folder, const QString &keep)
{
    const std::vector<LogFile> logs = logsIn(folder);
    const int surplus = int(logs.size()) - RunLog::keptRuns;
    for (int i = 0; i < surplus; ++i) {
        if (logs[i].name != keep)
            folder.remove(logs[i].name);
    }
}

// The time with milliseconds and the offset from UTC, so that lines of players elsewhere read the
// same.
QString timeNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// The text as the log keeps it: its further lines indented, so that none passes for a line of its
// own.
QString loggedText(const OpenLog &log, const QString &text)
{
    const bool cut = text.size() > RunLog::maximumTextLength;
    const QString start =
        cut ? startWithHomeAsTilde(text, RunLog::maximumTextLength - 1) : withHomeAsTilde(text);
    QStringList lines =
        QString(start).replace(log.addressQuery, QStringLiteral("\\1")).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = visibleText(line);
    QString logged = lines.join(QStringLiteral("\n    "));
    if (cut)
        logged += cutMark;
    return logged;
}

QByteArray lineOf(const OpenLog &log, const QString &kind, const QString &text)
{
    const QString line = timeNow() + QLatin1Char(' ') + kind.leftJustified(8) + QLatin1Char(' ')
        + loggedText(log, text) + QLatin1Char('\n');
    return line.toUtf8();
}

} // namespace

bool RunLog::start(const QString &folder)
{
    OpenLog *log = openLog();
    {
        QMutexLocker lock(&log->mutex);
        log->file.reset();
        log->folder = folder;
        const QDir directory(folder);
        if (!directory.mkpath(QStringLiteral(".")))
            return false;
        log->file = createLogFile(directory);
        if (!log->file)
            return false;
        removeOlderRuns(directory, QFileInfo(*log->file).fileName());
    }
    write(QStringLiteral("start"),
          QStringLiteral("%1 %2, Qt %3, %4")
              .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                   QString::fromLatin1(qVersion()), QSysInfo::prettyProductName()));
    return true;
}

void RunLog::write(const QString &kind, const QString &text)
{
    OpenLog *log = openLog();
    if (!log)
        return;
    // A message that Qt raised while this thread writes would wait on its own lock.
    thread_local bool writing = false;
    if (writing)
        return;
    writing = true;
    const QByteArray line = lineOf(*log, kind, text);
    QMutexLocker lock(&log->mutex);
    if (log->file) {
        log->file->write(line);
        log->file->flush();
    }
    writing = false;
}

QString RunLog::path()
{
    OpenLog *log = openLog();
    QMutexLocker lock(&log->mutex);
    return log->file ? log->file->fileName() : QString();
}

QString RunLog::folder()
{
    OpenLog *log = openLog();
    QMutexLocker lock(&log->mutex);
    return log->folder.isEmpty() ? defaultFolder() : log->folder;
}

QString RunLog::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/logs");
}
