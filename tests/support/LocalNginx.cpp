#include "LocalNginx.h"

#include "ExternalProgram.h"
#include "TestData.h"

#include <QFile>
#include <QTcpServer>
#include <QtTest>

#include <signal.h>

namespace {

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

bool LocalNginx::openToNginx(const QString &folder)
{
    return QFile::setPermissions(folder,
                                 QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
}

LocalNginx::LocalNginx(const QString &stateFolder) : state(stateFolder) { }

LocalNginx::~LocalNginx()
{
    stop();
}

bool LocalNginx::start(const QString &tree)
{
    // Another process may take the free port before nginx binds it; then try another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        listenPort = freeLoopbackPort();
        const ProgramRun run =
            runProgram(QStringLiteral("bash"),
                       {QStringLiteral(VODAVI_START_LOCAL_SCRIPT), tree,
                        QString::number(listenPort), testDataPath(QStringLiteral("server.pem")),
                        testDataPath(QStringLiteral("server.key")), state});
        if (run.ran && run.exitCode == 0) {
            QFile pidFile(state + QStringLiteral("/nginx.pid"));
            if (!pidFile.open(QIODevice::ReadOnly)) {
                failure = QStringLiteral("nginx started but left no pid file");
                return false;
            }
            pid = pidFile.readAll().trimmed().toLongLong();
            return pid > 0;
        }
        failure = run.ran ? QString::fromLocal8Bit(run.errors) : run.failure;
        if (!failure.contains(QLatin1String("Address already in use")))
            return false;
    }
    return false;
}

QString LocalNginx::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(listenPort);
}

QProcessEnvironment LocalNginx::clientEnvironment(QProcessEnvironment environment) const
{
    environment.insert(QStringLiteral("KAVRA_VODAVI_API_HOST"),
                       QStringLiteral("127.0.0.1:%1").arg(listenPort));
    return environment;
}

QString LocalNginx::accessLogPath() const
{
    return state + QStringLiteral("/logs/access.log");
}

QStringList LocalNginx::requests() const
{
    QFile log(accessLogPath());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList requests;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> quoted = line.split('"');
        if (quoted.size() < 3)
            continue;
        const QList<QByteArray> request = quoted[1].split(' ');
        const QByteArray status = quoted[2].trimmed().split(' ').value(0);
        requests << QString::fromLatin1(request.value(0) + ' ' + request.value(1) + ' ' + status);
    }
    return requests;
}

void LocalNginx::stop()
{
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    // nginx is not our child (it put itself in the background); it removes its pid file on exit.
    const QString pidFile = state + QStringLiteral("/nginx.pid");
    if (!QTest::qWaitFor([&] { return !QFile::exists(pidFile); }, 10000))
        qWarning("nginx (pid %lld) did not stop", pid);
    pid = 0;
}
