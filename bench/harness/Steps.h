#pragma once

#include <QElapsedTimer>
#include <QStringList>

#include <optional>

// How long one measured step took, in seconds; nothing when it failed (the reason is on stderr).
using StepTime = std::optional<double>;

// Each takes the command's arguments after its name; main checks their count.
StepTime timeSha256(const QStringList &arguments); // file
StepTime timeExtraction(const QStringList &arguments); // archive, parent folder
StepTime timeMerge(const QStringList &arguments); // source, target
// The merge as an installation runs it: planned, recorded ahead, originals kept.
StepTime timeRecordedMerge(const QStringList &arguments); // source, target
StepTime timeDownload(const QStringList &arguments); // address
StepTime timeInstallChain(const QStringList &arguments); // API host, mod id
// The same over another version of the mod: a clean update.
StepTime timeUpdateChain(const QStringList &arguments); // API host, mod id
StepTime timeCatalogueReply(const QStringList &arguments); // number of mods
StepTime timeSearchKeystroke(const QStringList &arguments); // number of mods
// What a server could send to freeze the window (OversizeSteps.cpp); each prints the window
// thread's longest wait.
StepTime timeManyCategories(const QStringList &arguments); // number of categories
StepTime timeCatalogueNotes(const QStringList &arguments); // characters
StepTime timeArchiveNotes(const QStringList &arguments); // bytes
StepTime timeEndlessHead(const QStringList &arguments); // none

inline double secondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}
