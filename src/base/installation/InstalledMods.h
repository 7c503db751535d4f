#pragma once

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QString>

// A mod with a record in the game directory, as the list of installed mods shows it.
struct InstalledMod
{
    QString id;
    QString displayName; // the id where the record names none
    QString version; // as installed; where the record names none, as the settings remember it
    QDateTime installedAt; // UTC; invalid when the record cannot be read
};

// Every mod recorded in the game directory, whether or not a catalogue lists it, read from the
// heads of the records alone. A record that cannot be used is listed too: its Uninstall says why.
QList<InstalledMod> installedMods(const QDir &gameDirectory);

// The version of the mod that its record in the game directory names; where the record names none,
// as the settings remember it; empty when neither knows.
QString installedModVersion(const QDir &gameDirectory, const QString &modId);
