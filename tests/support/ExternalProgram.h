#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a command-line program did, run to its end.
struct ProgramRun
{
    bool ran = false; // false: missing, did not start, crashed or hung (see failure)
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
    QString failure;
};

// What went wrong in a run, or "" when it ran and exited with status 0: why it did not run, or
// what it printed.
QString failureOf(const ProgramRun &run);

// Runs a program found on PATH (or at an absolute path) and waits for it, in the test's own
// environment unless one is given. A missing program is a failure that names it: the suite never
// passes by skipping what CI installs.
ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QString &workingDirectory = QString(),
                      const QProcessEnvironment &environment = QProcessEnvironment());
