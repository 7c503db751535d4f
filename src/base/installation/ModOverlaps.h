#pragma once

#include "base/files/MergeDirectory.h"

#include <QDir>
#include <QList>
#include <QString>

// Another installed mod whose files an installation would write over.
struct ModOverlap
{
    QString modId;
    QString displayName; // the id where its record names none
    int files = 0;
};

// The mods recorded in the game directory, other than modId, with files that the merge would
// replace while they still hold what that mod wrote there. Only reads; a record that cannot be
// read overlaps nothing.
QList<ModOverlap> overlappedMods(const QDir &gameDirectory, const QString &modId,
                                 const MergePlan &merge);
