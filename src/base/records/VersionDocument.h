#pragma once

#include <QByteArray>
#include <QString>

// The values of the version document that the start-up exchange reads. A missing key, a value of
// another type, a parent that is not an object and a body that is not JSON all read as "".
struct VersionDocument
{
    QString version;
    QString installerUrl;
    QString installerSignature;
    QString modLoaderFile;
    QString modLoaderArchive;
};

VersionDocument readVersionDocument(const QByteArray &body);

// Any server version other than ours counts, higher or lower; an empty one never does.
bool isOutdated(const QString &serverVersion, const QString &applicationVersion);
