/*
 * Starts nginx and Varnish through the edge script on two fresh loopback ports and reads their
 * pids from the pid files the script leaves in the state folder. The destructor stops both by pid,
 * and requests() reads the edge nginx's access log.
 */
#include "LocalEdge.h"

#include "AccessLog.h"
#include "ExternalProgram.h"
#include "LoopbackServers.h"
#include "TestData.h"

LocalEdge::LocalEdge(const QString &stateFolder) : state(stateFolder) { }

LocalEdge::~LocalEdge()
{
    stop();
}

bool LocalEdge::start(quint16 originPullPort)
{
    // Another process may take a free port before nginx or Varnish binds it; then try others.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QVector<quint16> ports = freeLoopbackPorts(2);
        listenPort = ports.value(0);
        const ProgramRun run =
            runProgram(QStringLiteral("bash"),
                       {QStringLiteral(VODAVI_START_EDGE_SCRIPT), QString::number(originPullPort),
                        QString::number(listenPort), QString::number(ports.value(1)),
                        testDataPath(QStringLiteral("server.pem")),
                        testDataPath(QStringLiteral("server.key")), state});
        // Success needs both pid files; a missing one is reported without another attempt.
        if (run.ran && run.exitCode == 0) {
            nginxPid = pidFromFile(state + QStringLiteral("/nginx.pid"));
            varnishPid = pidFromFile(state + QStringLiteral("/varnishd.pid"));
            if (nginxPid <= 0 || varnishPid <= 0)
                failure = QStringLiteral("the edge started but left no pid files");
            return nginxPid > 0 && varnishPid > 0;
        }
        // Only a port clash leads to a retry with new ports. Any other failure returns at once,
        // and after five clashes the last message stays in error().
        failure = run.ran ? QString::fromLocal8Bit(run.errors) : run.failure;
        if (!failure.contains(QLatin1String("Address already in use")))
            return false;
    }
    return false;
}

QString LocalEdge::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(listenPort);
}

QString LocalEdge::baseUrl() const
{
    return QStringLiteral("https://") + host();
}

QStringList LocalEdge::requests() const
{
    return requestsInAccessLog(state + QStringLiteral("/logs/access.log"));
}

void LocalEdge::stop()
{
    // endProcess() treats a pid of 0 as already gone, so an edge that never started stops without
    // a warning.
    if (!endProcess(nginxPid))
        qWarning("the edge's nginx (pid %lld) did not stop", nginxPid);
    if (!endProcess(varnishPid))
        qWarning("varnishd (pid %lld) did not stop", varnishPid);
    nginxPid = varnishPid = 0;
}
