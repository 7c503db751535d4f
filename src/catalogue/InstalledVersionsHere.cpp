/*
 * Maps mod ids to versions installed in one game directory and tells when a catalogue mod is here
 * at another version.
 */
#include "InstalledVersionsHere.h"

#include "base/installation/InstalledMods.h"

InstalledVersionsHere::InstalledVersionsHere(QHash<QString, QString> versionsById)
    : versions(std::move(versionsById))
{
}

InstalledVersionsHere InstalledVersionsHere::of(const QDir &gameDirectory)
{
    QHash<QString, QString> versionsById;
    for (const InstalledMod &mod : installedMods(gameDirectory)) {
        // A mod without a version counts as unknown and is never marked.
        if (!mod.version.isEmpty())
            versionsById.insert(mod.id, mod.version);
    }
    return InstalledVersionsHere(versionsById);
}

std::optional<QString> InstalledVersionsHere::otherVersionOf(const Mod &mod) const
{
    if (!isUsable(mod))
        return std::nullopt;
    const auto installed = versions.constFind(mod.id);
    // Example: catalogue 1.3 against installed 1.2 gives "1.2"; equal versions give nothing.
    if (installed == versions.cend() || *installed == mod.version)
        return std::nullopt;
    return *installed;
}
