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

// Whose installer record a build reads from "kavra-vodavi": Windows builds read "installer",
// Linux builds "linux-installer" beside it. Each reading ignores the other's record, so one
// published tree serves both.
enum class InstallerPlatform { Windows, Linux };

#ifdef Q_OS_WIN
constexpr InstallerPlatform thisInstallerPlatform = InstallerPlatform::Windows;
#else
constexpr InstallerPlatform thisInstallerPlatform = InstallerPlatform::Linux;
#endif

VersionDocument readVersionDocument(const QByteArray &body,
                                    InstallerPlatform platform = thisInstallerPlatform);

// Only a newer version counts (VersionOrder.h): a host cannot send players back to an older one.
// An empty version, or one that is not a version, never does.
bool isOutdated(const QString &serverVersion, const QString &applicationVersion);
