#pragma once

#include "base/CancelFlag.h"
#include "base/Progress.h"

#include <QString>
#include <QVector>

class FileChangeJournal;
class QDir;

// One step of a merge: a folder to make, or a file to place, by its path relative to both roots.
// Relative paths alone: the installation keeps them in its record, and a plan may have 100,000.
struct MergeStep
{
    QString relativePath;
    bool isFolder = false;
};

struct MergePlan
{
    QString sourceRoot;
    QString targetRoot;
    QVector<MergeStep> steps;

    QString sourceOf(const MergeStep &step) const;
    QString targetOf(const MergeStep &step) const;
};

// What copying an extracted tree into the game directory does, in the order it does it: files of
// a folder before its subfolders, depth first. Leaves out hidden entries, names that Windows reads
// as another file (WindowsName.h), library files ("*.dll") and the archive's "DELETE" and "NOTES"
// at every level, compared as Windows compares names, and our own folder at the top. Links are
// neither followed nor copied. Only the source is read: whether a target lies behind a link is
// for the installation to judge.
MergePlan planMerge(const QDir &source, const QDir &target);

// How a merge takes each file from its source: a copy leaves the source as it was; a move renames
// the file into place where one file system holds both, and copies it elsewhere. Moving is for a
// source of ours that goes once the merge is over: the target then needs no second write.
enum class FileTransfer { Copy, MoveWherePossible };

// Carries out a plan, replacing files of the same name, and syncs what it wrote. Stops at the
// first failure, with the reason naming the file, or before the next step at a Cancel, without
// one; undoes nothing, and false then. The journal, when given, hears of every file changed, and
// onStep of the number of steps done.
bool carryOutMerge(const MergePlan &plan, FileTransfer transfer, QString *reason,
                   FileChangeJournal *journal = nullptr, const ProgressSink &onStep = {},
                   const CancelFlag *cancel = nullptr);

bool mergeDirectory(const QDir &source, const QDir &target, QString *reason = nullptr);
