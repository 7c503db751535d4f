/*
 * Runs a command-line program to its end and sums up the result; failureOf() turns a ProgramRun
 * into one message for a test failure.
 */
#include "ExternalProgram.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QString &workingDirectory, const QProcessEnvironment &environment)
{
    ProgramRun run;
    // A bare name is looked up on PATH, and findExecutable() gives an empty string when it finds
    // none.
    const QString executable =
        QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    if (executable.isEmpty() || !QFileInfo(executable).isExecutable()) {
        run.failure = program + QStringLiteral(" is not installed (scripts/deps installs it)");
        return run;
    }
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(executable, arguments);
    // More than 60 seconds, or a crash, is a failure; the process is killed and waited for so that
    // none is left behind.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        run.failure = program + QStringLiteral(" did not finish: ") + process.errorString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.ran = true;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

QString failureOf(const ProgramRun &run)
{
    if (!run.ran)
        return run.failure;
    // A non-zero exit yields standard output followed by standard error, trimmed.
    return run.exitCode == 0 ? QString()
                             : QString::fromLocal8Bit(run.output + run.errors).trimmed();
}
