#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What start-local is told beyond the tree.
struct OriginSettings
{
    // Seconds caches may keep the two documents; start-local's default when 0.
    int documentMaxAge = 0;
    // Also plain HTTP on another free loopback port, for an edge in front (LocalNginx::pullPort).
    bool originPull = false;
};

// nginx serving a published tree through server/start-local: HTTPS on a free loopback port with
// the test CA's server certificate, its pid file, logs and temporary files in a state folder of
// its own. Stopped by its pid when the object goes.
class LocalNginx
{
public:
    // nginx, started as root, serves as "nobody": a folder of the test's that holds the tree
    // is opened to everyone. False when that fails.
    static bool openToNginx(const QString &folder);

    explicit LocalNginx(const QString &stateFolder,
                        const OriginSettings &settings = OriginSettings());
    ~LocalNginx();

    // The tree need not exist yet: nginx looks for files only when asked for them. A link to the
    // tree is followed at each request.
    bool start(const QString &tree);
    QString error() const { return failure; }

    quint16 port() const { return listenPort; }
    quint16 pullPort() const { return plainPort; }
    QString baseUrl() const;
    // The environment given, with the program pointed at this server for its API.
    QProcessEnvironment clientEnvironment(QProcessEnvironment environment) const;
    QString accessLogPath() const;
    // Each request of the access log as "GET <path and query> <status>".
    QStringList requests() const;

private:
    void stop();

    QString state;
    OriginSettings settings;
    quint16 listenPort = 0;
    quint16 plainPort = 0;
    qint64 pid = 0;
    QString failure;
};
