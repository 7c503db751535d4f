#pragma once

#include "base/installation/RecordContents.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes the record as JSON: the format's version and the head on the first line, a line for each
// file, the steps to come as pending. False when a write failed.
bool writeRecordJson(QIODevice &out, const InstallationRecord &record,
                     const StepsToCome &toCome = StepsToCome());

// Reads a record back, every value checked for its type and every path for where it leads. False
// with the reason when the bytes are not a record this version can follow.
bool recordFromJson(const QByteArray &json, InstallationRecord *record, QString *reason);

// Reads the head alone from the record's first line, where the writer puts it. False when that
// line is no head this version knows: a record written as one document by an early version has
// its files first.
bool recordHeadFromJson(const QByteArray &firstLine, RecordHead *head);
