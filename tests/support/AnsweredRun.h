#pragma once

#include "XvfbSession.h"

#include <QProcessEnvironment>
#include <QStringList>

// A run of the real binary on a private display, to its end, answering each of its windows whose
// title is one of the titles given with Return, as a player would. Only the program's own windows
// are answered (see WindowOwner): a program it starts is left alone.
struct AnsweredRun
{
    QStringList boxes; // the titles answered, in order
    int exitCode = -1;
    bool exited = false;
};

// Whose windows are answered. A Windows program's windows belong to Wine's processes, not to the
// one started here: its titles alone tell them apart.
enum class WindowOwner { StartedProcess, AnyProcess };

// command: the program and its arguments.
AnsweredRun runAnsweringBoxes(const XvfbSession &x, const QStringList &command,
                              const QProcessEnvironment &environment, const QStringList &titles,
                              WindowOwner owner = WindowOwner::StartedProcess);
