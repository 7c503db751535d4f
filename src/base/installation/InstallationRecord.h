#pragma once

#include "base/installation/RecordContents.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

// An empty mod id would name our own folder itself, which holds every record: reading, writing
// and removing a record refuse it.
QDir recordFolder(const QDir &gameDirectory, const QString &modId);
QString keptFolderPath(const QDir &gameDirectory, const QString &modId);
// Where the earlier content of a recorded path is kept.
QString keptFilePath(const QDir &gameDirectory, const QString &modId, const QString &path);

bool hasInstallationRecord(const QDir &gameDirectory, const QString &modId);

enum class RecordReading { Missing, Read, Refused };
// A record that is damaged or not ours to follow (a path that would lead elsewhere, a folder of
// ours that is a link) is refused with the reason.
RecordReading readInstallationRecord(const QDir &gameDirectory, const QString &modId,
                                     InstallationRecord *record, QString *reason = nullptr);
// The head alone, from the record's first line: quick however many files the record names. Read
// whole only where an early version wrote the head after the files.
RecordReading readRecordHead(const QDir &gameDirectory, const QString &modId, RecordHead *head,
                             QString *reason = nullptr);
// Saved durably, with the steps to come named as pending.
bool writeInstallationRecord(const QDir &gameDirectory, const QString &modId,
                             const InstallationRecord &record, QString *reason = nullptr,
                             const StepsToCome &toCome = StepsToCome());
// Removes the record with its kept files, and our own folder once it holds nothing more. The
// record goes first, in one step, so that no kept file is ever left under a record.
bool removeInstallationRecord(const QDir &gameDirectory, const QString &modId);
// The record's folder, and ours, where they hold nothing (a first save that failed or was cut
// short).
void removeEmptyRecordFolder(const QDir &gameDirectory, const QString &modId);
// What an earlier removal of the record left when it was cut short.
void removeLeftoverOfRecord(const QDir &gameDirectory, const QString &modId);
bool hasLeftoverOfRecord(const QDir &gameDirectory, const QString &modId);

// The ids of every mod with a record in the game directory.
QStringList recordedModIds(const QDir &gameDirectory);

// The number of an installation starting now: above every number the records hold.
qint64 nextInstallationNumber(const QDir &gameDirectory);
