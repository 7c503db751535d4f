#include "InstallationJournal.h"

#include "base/uninstall/FileState.h"
#include "base/uninstall/KeptFile.h"

#include <QFileInfo>

InstallationJournal::InstallationJournal(const QDir &gameDirectory, const QString &modId)
    : gameDirectory(gameDirectory), modId(modId),
      installationNumber(nextInstallationNumber(gameDirectory))
{
    readInstallationRecord(gameDirectory, modId, &record);
    for (int i = 0; i < record.files.size(); ++i)
        entryIndex.insert(record.files.at(i).path, i);
}

void InstallationJournal::notePatcherRan()
{
    record.ranPatcher = true;
}

bool InstallationJournal::save() const
{
    return writeInstallationRecord(gameDirectory, modId, record);
}

bool InstallationJournal::beforeChanging(const QString &path)
{
    const QString relative = gameDirectory.relativeFilePath(path);
    if (entryFor(relative))
        return true;
    RecordedFile entry;
    entry.path = relative;
    entry.firstTouched = installationNumber;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        if (!keepFile(path, keptFilePath(gameDirectory, modId, relative)))
            return false;
        entry.kept = true;
    }
    entryIndex.insert(relative, record.files.size());
    record.files.append(entry);
    return true;
}

void InstallationJournal::changed(const QString &path)
{
    if (RecordedFile *entry = entryFor(gameDirectory.relativeFilePath(path))) {
        entry->written = fileStateOf(path);
        entry->lastTouched = installationNumber;
    }
}

void InstallationJournal::folderCreated(const QString &path)
{
    const QString relative = gameDirectory.relativeFilePath(path);
    if (!record.createdFolders.contains(relative))
        record.createdFolders.append(relative);
}

RecordedFile *InstallationJournal::entryFor(const QString &relativePath)
{
    const auto found = entryIndex.constFind(relativePath);
    return found == entryIndex.cend() ? nullptr : &record.files[*found];
}
