#pragma once

#include <QString>
#include <QStringList>

// A CDN edge on loopback through server/start-edge, in front of a LocalNginx started with
// originPull: Varnish keeps what the origin allows, and nginx terminates TLS in front of it with
// the test CA's server certificate. Their configurations, pid files, logs and Varnish's working
// folder live in a state folder of its own. Both are stopped by their pids when the object goes.
class LocalEdge
{
public:
    explicit LocalEdge(const QString &stateFolder);
    ~LocalEdge();

    // Varnish, started as root, works as its own users: the state folder and the folders above
    // it must be open to everyone (LocalNginx::openToNginx).
    bool start(quint16 originPullPort);
    QString error() const { return failure; }

    // "127.0.0.1:<port>", for KAVRA_VODAVI_API_HOST.
    QString host() const;
    QString baseUrl() const;
    // Each request its TLS end answered, as "GET <path and query> <status>".
    QStringList requests() const;

private:
    void stop();

    QString state;
    quint16 listenPort = 0;
    qint64 nginxPid = 0;
    qint64 varnishPid = 0;
    QString failure;
};
