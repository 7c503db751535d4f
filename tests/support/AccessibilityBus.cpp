/*
 * Gives a test a private D-Bus session bus and AT-SPI accessibility bus on top of an Xvfb session.
 * start checks the tools, starts dbus-daemon and reads its address from its first output line, and
 * builds an environment from the X session's environment, that address and Qt's accessibility
 * switch. It then starts the launcher and polls until org.a11y.Bus has an owner. environment and
 * statusLines use that environment, so they only mean something after start returns true.
 */
#include "AccessibilityBus.h"

#include "ExternalProgram.h"
#include "TestData.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString launcherPath = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
// Debian's own Python: its GObject bindings reach libatspi.
const QString pythonPath = QStringLiteral("/usr/bin/python3");

// Asks the process to end, waits five seconds, then kills it and waits without a limit.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    // The launcher is stopped before the session bus it was registered on.
    stop(launcher);
    stop(sessionBus);
}

bool AccessibilityBus::start(const XvfbSession &x)
{
    for (const QString &tool : {QStringLiteral("dbus-daemon"), QStringLiteral("dbus-send")}) {
        // These two are searched on PATH; the launcher and Python are checked at fixed paths.
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            failure = tool + QStringLiteral(" is not installed (scripts/deps installs it)");
            return false;
        }
    }
    for (const QString &tool : {launcherPath, pythonPath}) {
        if (!QFileInfo(tool).isExecutable()) {
            failure = tool + QStringLiteral(" is not installed (scripts/deps installs it)");
            return false;
        }
    }

    sessionBus.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    // --print-address=1 writes the address as one line to standard output; the wait for that line
    // is capped at 10 seconds.
    if (!sessionBus.waitForStarted()
        || !QTest::qWaitFor([this] { return sessionBus.canReadLine(); }, 10000)) {
        failure = QStringLiteral("dbus-daemon gave no address: ")
            + QString::fromLocal8Bit(sessionBus.readAllStandardError());
        return false;
    }
    const QString address = QString::fromUtf8(sessionBus.readLine().trimmed());
    busEnvironment = x.environment();
    busEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    // Makes Qt programs started with this environment turn accessibility on without first asking
    // the bus whether it is enabled.
    busEnvironment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));

    // Started by hand: a launcher that D-Bus activates on Qt's first call comes too late for Qt.
    launcher.setProcessEnvironment(busEnvironment);
    launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    launcher.start(launcherPath, {QStringLiteral("--launch-immediately")});
    // Every poll runs dbus-send again for up to 10 seconds, until the launcher owns its name.
    const bool up = QTest::qWaitFor(
        [&] {
            const ProgramRun owner =
                runProgram(QStringLiteral("dbus-send"),
                           {QStringLiteral("--bus=") + address, QStringLiteral("--print-reply"),
                            QStringLiteral("--dest=org.freedesktop.DBus"),
                            QStringLiteral("/org/freedesktop/DBus"),
                            QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                            QStringLiteral("string:org.a11y.Bus")});
            // NameHasOwner replies with a boolean, printed as "boolean true" when the name is
            // owned.
            return owner.output.contains("boolean true");
        },
        10000);
    if (!up)
        failure = QStringLiteral("at-spi-bus-launcher did not take its name on the session bus");
    return up;
}

QProcessEnvironment AccessibilityBus::environment() const
{
    return busEnvironment;
}

QStringList AccessibilityBus::statusLines() const
{
    const ProgramRun run =
        runProgram(pythonPath, {sourceTreePath(QStringLiteral("tests/support/status-lines.py"))},
                   QString(), busEnvironment);
    // A script that cannot run or fails yields an empty list, the same as no status lines.
    if (!run.ran || run.exitCode != 0)
        return {};
    return QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
