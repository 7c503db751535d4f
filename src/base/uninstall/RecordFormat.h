#pragma once

#include "base/uninstall/RecordContents.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes the record as JSON, with the format's version, a line for each file, the steps to come
// as pending. False when a write failed.
bool writeRecordJson(QIODevice &out, const InstallationRecord &record,
                     const StepsToCome &toCome = StepsToCome());

// Reads a record back, every value checked for its type and every path for where it leads. False
// with the reason when the bytes are not a record this version can follow.
bool recordFromJson(const QByteArray &json, InstallationRecord *record, QString *reason);
