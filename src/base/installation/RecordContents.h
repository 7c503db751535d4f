#pragma once

#include "base/installation/FileState.h"

#include <QBitArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// One path of the game directory that an installation wrote or removed. The flags come last so
// that they share the padding: a record may hold 100,000 of these.
struct RecordedFile
{
    QString path; // relative to the game directory, with "/"
    FileState written; // what the mod left there; empty when it left nothing there
    // Which installation into this game directory first and last touched the path: orders the
    // mods that wrote the same path.
    qint64 firstTouched = 0;
    qint64 lastTouched = 0;
    bool kept = false; // what stood there before the mod first came is kept in the record's folder
    // Planned, and perhaps changed, by an installation that has not finished: what it wrote is
    // not known yet, and whether the original is kept is told by the kept folder.
    bool pending = false;
};

// What installing one mod did to one game directory, kept on this machine inside our own folder
// of that directory, so that it goes wherever the game's files go and the originals can be kept
// there by hard link on the same file system. Written ahead: it names every path before the path
// is changed.
// The installation as a whole, at the head of the record: it reads without the files, so that the
// installed mods are listed quickly however many files each wrote.
struct RecordHead
{
    bool ranPatcher = false;
    // The mod as its last installation named it; empty in records written before they were kept.
    QString displayName;
    QString version;
    QDateTime installedAt; // UTC
};

struct InstallationRecord
{
    RecordHead head;
    QList<RecordedFile> files;
    QStringList createdFolders; // relative, in the order they were made
};

// What a save names ahead of the steps an installation has still to take, written as pending
// without a changed copy of the record: a plan may name 100,000 paths.
struct StepsToCome
{
    qint64 installationNumber = 0;
    QBitArray recorded; // positions in the record's files that the steps will change; none beyond
    QVector<QPair<QString, bool>> added; // paths not in the record yet, and whether each is kept
};
