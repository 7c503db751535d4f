#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// The version of each mod last installed on this machine: group "installed" of the application's
// settings, one key per mod id. The only place that reads or writes that group. An empty id is
// no key: nothing is read, recorded or forgotten under it.

// The recorded version, or an invalid variant when the mod was never installed here.
QVariant installedVersion(const QString &modId);
// The same for many mods, in their order, from one reading of the settings: a catalogue's rows.
QVector<QVariant> installedVersions(const QVector<QString> &modIds);

void recordInstalledVersion(const QString &modId, const QString &version);

// The mod is no longer installed here: its row's "Last Installed" is empty again.
void forgetInstalledVersion(const QString &modId);
