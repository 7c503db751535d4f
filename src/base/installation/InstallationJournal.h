#pragma once

#include "base/files/FileChangeJournal.h"
#include "base/installation/InstallationRecord.h"

#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>

// Records what installing a mod does to the game directory, on top of what earlier installations
// of the same mod recorded: a path keeps the content it had before the mod first came. That
// content is kept by a hard link in the record's folder, a copy only where no link can be made.
// Written ahead: the record on the disk names every path before it is kept or changed.
class InstallationJournal : public FileChangeJournal
{
public:
    InstallationJournal(const QDir &gameDirectory, const QString &modId);

    // Reads the record, completed where an earlier installation was cut short. False when it is
    // refused, with the reason.
    bool open(QString *reason);
    // Names the paths (relative to the game directory) that the installation may change, the
    // folders it will make and the installation itself, and saves that before anything is changed.
    bool plan(const QStringList &paths, const QStringList &newFolders, const RecordHead &head,
              QString *reason);
    // Saves what was done, with the paths of steps still to come named as planned.
    bool save(const QStringList &stillToCome, QString *reason);

    bool beforeChanging(const QString &path, QString *reason) override;
    void changed(const QString &path, bool succeeded) override;

private:
    RecordedFile *entryFor(const QString &relativePath);
    bool madeNow(const RecordedFile &entry) const;
    void drop(const QString &relativePath);
    void reindex();

    // A path planned and not recorded yet has one of these in place of its position.
    static constexpr int plannedNotKept = -1; // nothing stands there
    static constexpr int plannedKept = -2; // what stands there is kept before it changes

    QDir gameDirectory;
    QString modId;
    InstallationRecord record;
    qint64 installationNumber = 0;
    // Path -> position in record.files, or how it is planned: one table for both, as a plan may
    // name 100,000 paths.
    QHash<QString, int> entryIndex;
};
