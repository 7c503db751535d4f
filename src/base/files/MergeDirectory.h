#pragma once

#include "base/Progress.h"

#include <QString>
#include <QVector>

class FileChangeJournal;
class QDir;

// One step of a merge: a folder to make, or a file to copy, with full paths.
struct MergeStep
{
    QString source; // empty for a folder
    QString target;
};
using MergePlan = QVector<MergeStep>;

// What copying an extracted tree into the game directory does, in the order it does it: files of
// a folder before its subfolders, depth first. Leaves out hidden entries, library files ("*.dll")
// and the archive's "DELETE" and "NOTES" at every level, and our own folder at the top. Links are
// neither followed nor copied. Only the source is read.
MergePlan planMerge(const QDir &source, const QDir &target);

// How a merge takes each file from its source: a copy leaves the source as it was; a move renames
// the file into place where one file system holds both, and copies it elsewhere. Moving is for a
// source of ours that goes once the merge is over: the target then needs no second write.
enum class FileTransfer { Copy, MoveWherePossible };

// Carries out a plan, replacing files of the same name, and syncs what it wrote. Stops at the
// first failure and undoes nothing; the journal, when given, hears of every file changed, and
// onStep of the number of steps done.
bool carryOutMerge(const MergePlan &plan, FileTransfer transfer,
                   FileChangeJournal *journal = nullptr, const ProgressSink &onStep = {});

bool mergeDirectory(const QDir &source, const QDir &target, FileChangeJournal *journal = nullptr);
