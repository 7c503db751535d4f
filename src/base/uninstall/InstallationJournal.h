#pragma once

#include "base/files/FileChangeJournal.h"
#include "base/uninstall/InstallationRecord.h"

#include <QDir>
#include <QHash>
#include <QString>

// Records what installing a mod does to the game directory, on top of what earlier installations
// of the same mod recorded: a path keeps the content it had before the mod first came. That
// content is kept by a hard link in the record's folder, a copy only where no link can be made.
class InstallationJournal : public FileChangeJournal
{
public:
    InstallationJournal(const QDir &gameDirectory, const QString &modId);

    void notePatcherRan();
    bool save() const;

    bool beforeChanging(const QString &path) override;
    void changed(const QString &path) override;
    void folderCreated(const QString &path) override;

private:
    RecordedFile *entryFor(const QString &relativePath);

    QDir gameDirectory;
    QString modId;
    InstallationRecord record;
    qint64 installationNumber;
    QHash<QString, int> entryIndex; // path -> position in record.files
};
