/*
 * Starts the program, then polls the display until it exits, pressing Return once in each window
 * whose title matches exactly and whose owner fits, and records the titles in the order they were
 * answered. The set of answered keys shrinks to the windows still visible, so a reused id of a
 * closed window counts as new.
 */
#include "AnsweredRun.h"

#include <QProcess>
#include <QSet>
#include <QtTest>

AnsweredRun runAnsweringBoxes(const XvfbSession &x, const QStringList &command,
                              const QProcessEnvironment &environment, const QStringList &titles,
                              WindowOwner owner)
{
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(command.value(0), command.mid(1));
    AnsweredRun run;
    if (!app.waitForStarted())
        return run;
    // Zero stands in for the pid when the owner is AnyProcess, so the windows are found by title
    // alone.
    const qint64 pid = owner == WindowOwner::StartedProcess ? app.processId() : 0;
    // Keyed by title and window id: X recycles the ids of closed windows.
    QSet<QString> answered;
    run.exited = QTest::qWaitFor(
        [&] {
            QSet<QString> visible;
            for (const QString &title : titles) {
                for (const QString &id :
                     x.findWindows(QLatin1Char('^') + title + QLatin1Char('$'), pid)) {
                    const QString key = title + QLatin1Char('/') + id;
                    visible << key;
                    // Each window gets one key: a second one could reach the box that comes next.
                    if (answered.contains(key))
                        continue;
                    answered << key;
                    run.boxes << title;
                    x.focusAndType(id, {QStringLiteral("Return")});
                }
            }
            // Keys of windows that have gone are dropped, so a new box that gets a recycled id is
            // answered again.
            for (auto it = answered.begin(); it != answered.end();)
                it = visible.contains(*it) ? std::next(it) : answered.erase(it);
            return app.state() == QProcess::NotRunning;
        },
        60000);
    if (!run.exited) {
        app.kill();
        app.waitForFinished();
        return run;
    }
    // A crash reports -1 rather than whatever exit code Qt holds.
    run.exitCode = app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
    return run;
}
