/*
 * Builds the list of installed mods from the heads of the records alone, using the id where a head
 * names no mod and the version the settings remember where it names no version.
 */
#include "InstalledMods.h"

#include "base/installation/InstallationRecord.h"
#include "base/records/InstalledVersions.h"

namespace {

// Records written before they held the version leave it to the settings.
QString versionOf(const RecordHead &head, const QString &modId)
{
    return head.version.isEmpty() ? installedVersion(modId).toString() : head.version;
}

} // namespace

QList<InstalledMod> installedMods(const QDir &gameDirectory)
{
    QList<InstalledMod> mods;
    for (const QString &id : recordedModIds(gameDirectory)) {
        RecordHead head;
        // The reading's result is not checked, so each recorded id is listed whatever the reading
        // gave, with what the head holds.
        readRecordHead(gameDirectory, id, &head);
        InstalledMod mod;
        mod.id = id;
        mod.displayName = head.displayName.isEmpty() ? id : head.displayName;
        mod.version = versionOf(head, id);
        mod.installedAt = head.installedAt;
        mods.append(mod);
    }
    return mods;
}

QString installedModVersion(const QDir &gameDirectory, const QString &modId)
{
    RecordHead head;
    readRecordHead(gameDirectory, modId, &head);
    return versionOf(head, modId);
}
