#pragma once

#include "base/records/Mod.h"

#include <QDir>
#include <QHash>
#include <QString>

#include <optional>

// The versions of the mods installed in one game directory, by id, as their records name them:
// two copies of the game each have their own, unlike the machine's "Last Installed".
class InstalledVersionsHere
{
public:
    InstalledVersionsHere() = default;
    explicit InstalledVersionsHere(QHash<QString, QString> versionsById);

    // Read from the records of the game directory.
    static InstalledVersionsHere of(const QDir &gameDirectory);

    bool isEmpty() const { return versions.isEmpty(); }
    // The version installed here when it is not the catalogue's; nothing when the mod is not
    // installed here, or at an unknown version.
    std::optional<QString> otherVersionOf(const Mod &mod) const;

private:
    QHash<QString, QString> versions;
};
