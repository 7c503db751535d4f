/*
 * Lists each mod that has an installation record in the game directory, filled from its record
 * head. An empty display name falls back to the mod id, and an empty version falls back to
 * installedVersion(id) as text.
 */
#include "InstalledMods.h"

#include "base/records/InstalledVersions.h"
#include "base/uninstall/InstallationRecord.h"

QList<InstalledMod> installedMods(const QDir &gameDirectory)
{
    QList<InstalledMod> mods;
    for (const QString &id : recordedModIds(gameDirectory)) {
        RecordHead head;
        readRecordHead(gameDirectory, id, &head);
        InstalledMod mod;
        mod.id = id;
        mod.displayName = head.displayName.isEmpty() ? id : head.displayName;
        mod.version = head.version.isEmpty() ? installedVersion(id).toString() : head.version;
        mod.installedAt = head.installedAt;
        mods.append(mod);
    }
    return mods;
}
