#pragma once

#include <QString>
#include <QVector>

// What the tests' own servers (nginx, Varnish) share: they listen on loopback ports picked free
// just before, put themselves in the background and leave their pid in a file.

// Loopback ports, all different, that nobody listens on now; empty when there are none.
QVector<quint16> freeLoopbackPorts(int count);

// The pid written in the file, or 0.
qint64 pidFromFile(const QString &path);

// Asks the process to end and waits until it has. False when it is still there after the time.
bool endProcess(qint64 pid, int timeoutMilliseconds = 10000);
