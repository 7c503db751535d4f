/*
 * Starts nginx through the start-local script, choosing fresh ports on each attempt and passing
 * the settings as environment variables. It keeps the pid read from the state folder so that the
 * destructor can stop it. The chosen port is then handed out as a URL and as an API host for the
 * program's environment, and the access log is read from the state folder.
 */
#include "LocalNginx.h"

#include "AccessLog.h"
#include "ExternalProgram.h"
#include "LoopbackServers.h"
#include "TestData.h"

#include <QFile>

bool LocalNginx::openToNginx(const QString &folder)
{
    // Adds read and search rights for others to the rights the folder already has.
    return QFile::setPermissions(folder,
                                 QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
}

LocalNginx::LocalNginx(const QString &stateFolder, const OriginSettings &settings)
    : state(stateFolder), settings(settings)
{
}

LocalNginx::~LocalNginx()
{
    stop();
}

bool LocalNginx::start(const QString &tree)
{
    // The test's own environment is the base, so the script sees everything the test does, plus
    // the settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (settings.documentMaxAge > 0)
        environment.insert(QStringLiteral("VODAVI_DOCUMENT_MAX_AGE"),
                           QString::number(settings.documentMaxAge));
    // Another process may take a free port before nginx binds it; then try others.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QVector<quint16> ports = freeLoopbackPorts(2);
        listenPort = ports.value(0);
        // The second port is used only with originPull; insert() replaces the value left by an
        // earlier attempt.
        if (settings.originPull) {
            plainPort = ports.value(1);
            environment.insert(QStringLiteral("VODAVI_ORIGIN_PULL_PORT"),
                               QString::number(plainPort));
        }
        const ProgramRun run =
            runProgram(QStringLiteral("bash"),
                       {QStringLiteral(VODAVI_START_LOCAL_SCRIPT), tree,
                        QString::number(listenPort), testDataPath(QStringLiteral("server.pem")),
                        testDataPath(QStringLiteral("server.key")), state},
                       QString(), environment);
        if (run.ran && run.exitCode == 0) {
            pid = pidFromFile(state + QStringLiteral("/nginx.pid"));
            if (pid <= 0)
                failure = QStringLiteral("nginx started but left no pid file");
            return pid > 0;
        }
        // As in LocalEdge, only "Address already in use" leads to another attempt.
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
    // Host and port only, without a scheme.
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
    return requestsInAccessLog(accessLogPath());
}

void LocalNginx::stop()
{
    if (!endProcess(pid))
        qWarning("nginx (pid %lld) did not stop", pid);
    pid = 0;
}
