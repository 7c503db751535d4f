#pragma once

#include "ExternalProgram.h"

#include <QJsonObject>
#include <QString>

// The sources of a small catalogue, made at test time in a folder: a plain folder mod
// ("plain-mod": files at several depths, a non-ASCII name, an empty folder, "NOTES"), a mod
// published as a 7z archive written by bsdtar ("archived-mod"), the mod loader as a bare
// "dinput8.dll", a Windows installer whose name holds a space, and a Linux installer.
namespace CatalogueSources {

inline const QString plainFolder = QStringLiteral("plain");
inline const QString archivedMod = QStringLiteral("archived.7z");
inline const QString loaderLibrary = QStringLiteral("loader/dinput8.dll");
inline const QString installer = QStringLiteral("dist/kavra-vodavi setup.exe");
inline const QString linuxInstaller = QStringLiteral("dist/kavra-vodavi-1.1.3-linux-x86_64.run");

// Empty on success, else what went wrong.
QString make(const QString &folder);

// The manifest naming those sources: "Visuals" with both mods, and an empty "Later"; a release
// "1.1.3" signed with the test update key.
QJsonObject manifest();

void writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);

// Writes the manifest into the folder and runs vodavi-publish there.
ProgramRun publish(const QJsonObject &manifest, const QString &folder, const QString &output,
                   const QStringList &options = QStringList());

// The SHA-256 that sha256sum gives for a file, or an empty string.
QString sha256sum(const QString &path);

} // namespace CatalogueSources
