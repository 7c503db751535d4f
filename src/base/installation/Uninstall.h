#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// Takes an installed mod back out of the game directory by its record: each path goes back to
// what it held before the mod first came, but only while it still holds what the mod wrote. A
// mod installed later over the same path inherits what this one kept, so that its own uninstall
// brings back the right content. Folders the mod made go once they are empty. False when it
// stopped; the record then holds what is left to take back. leftAsTheyAre receives the paths
// changed since the mod wrote them, by the player or another mod.
bool uninstallRecordedMod(const QDir &gameDirectory, const QString &modId,
                          QString *reason = nullptr, QStringList *leftAsTheyAre = nullptr);
