#include "LoopbackServers.h"

#include <QFile>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <vector>

#include <signal.h>

namespace {

// A server that put itself in the background is not our child: it is gone once no signal can
// reach it, or once it waits only for its parent to collect it.
bool processGone(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

QVector<quint16> freeLoopbackPorts(int count)
{
    // Held open together, so that the system gives each a port of its own.
    std::vector<std::unique_ptr<QTcpServer>> probes;
    QVector<quint16> ports;
    for (int i = 0; i < count; ++i) {
        probes.push_back(std::make_unique<QTcpServer>());
        if (!probes.back()->listen(QHostAddress::LocalHost, 0))
            return {};
        ports << probes.back()->serverPort();
    }
    return ports;
}

qint64 pidFromFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

bool endProcess(qint64 pid, int timeoutMilliseconds)
{
    if (pid <= 0)
        return true;
    ::kill(pid_t(pid), SIGTERM);
    return QTest::qWaitFor([pid] { return processGone(pid); }, timeoutMilliseconds);
}
