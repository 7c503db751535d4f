#pragma once

#include "XvfbSession.h"

#include <QProcessEnvironment>
#include <QStringList>

// A run of the real binary on a private display, to its end, answering each of its windows whose
// title is one of the titles given with Return, as a player would. Only the program's own windows
// are answered: a program it starts is left alone.
struct AnsweredRun
{
    QStringList boxes; // the titles answered, in order
    int exitCode = -1;
    bool exited = false;
};

AnsweredRun runAnsweringBoxes(const XvfbSession &x, const QString &program,
                              const QProcessEnvironment &environment, const QStringList &titles);
