/*
 * Counts, for each other recorded mod, the merged files that still hold what that mod wrote. The
 * merge's file paths go into a set, each readable record's files are matched against it, and a mod
 * is returned only with at least one such file.
 */
#include "ModOverlaps.h"

#include "base/installation/InstallationRecord.h"

#include <QSet>

QList<ModOverlap> overlappedMods(const QDir &gameDirectory, const QString &modId,
                                 const MergePlan &merge)
{
    QSet<QString> merged;
    for (const MergeStep &step : merge.steps) {
        if (!step.isFolder)
            merged.insert(step.relativePath);
    }
    QList<ModOverlap> overlaps;
    for (const QString &id : recordedModIds(gameDirectory)) {
        InstallationRecord record;
        if (id == modId
            || readInstallationRecord(gameDirectory, id, &record) != RecordReading::Read)
            continue;
        ModOverlap overlap {id, record.head.displayName.isEmpty() ? id : record.head.displayName};
        for (const RecordedFile &file : qAsConst(record.files)) {
            // Hashed only where the paths meet: a mod may have written 100,000 files.
            if (!file.written.isEmpty() && merged.contains(file.path)
                && fileStateOf(gameDirectory.filePath(file.path)) == file.written)
                ++overlap.files;
        }
        if (overlap.files > 0)
            overlaps.append(overlap);
    }
    return overlaps;
}
