#include "XvfbSession.h"

#include <QStandardPaths>
#include <QtTest>

XvfbSession::~XvfbSession()
{
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(5000);
    }
}

bool XvfbSession::start()
{
    for (const char *tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            failure = QStringLiteral("%1 is not installed (scripts/deps installs it)").arg(tool);
            return false;
        }
    }
    server.setProgram(QStringLiteral("Xvfb"));
    // -noreset: without it the server resets whenever its last client leaves, and a program
    // started during the reset cannot connect.
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1024x768x24")});
    server.start();
    if (!server.waitForStarted(10000)) {
        failure = QStringLiteral("Xvfb did not start: ") + server.errorString();
        return false;
    }
    if (!QTest::qWaitFor([this] { return server.canReadLine(); }, 15000)) {
        failure = QStringLiteral("Xvfb gave no display number");
        return false;
    }
    displayName = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
    return true;
}

QProcessEnvironment XvfbSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    return environment;
}

QString XvfbSession::runXdotool(const QStringList &arguments) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(15000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

QStringList XvfbSession::findWindows(const QString &nameRegex, qint64 pid) const
{
    QStringList arguments {QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    // Without --all, xdotool takes a window that matches the pid or the name.
    if (pid > 0)
        arguments << QStringLiteral("--all") << QStringLiteral("--pid") << QString::number(pid);
    arguments << QStringLiteral("--name") << nameRegex;
    return runXdotool(arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString XvfbSession::waitForWindow(const QString &nameRegex, int timeoutMs) const
{
    QString found;
    const bool appeared = QTest::qWaitFor(
        [&] {
            found = findWindows(nameRegex).value(0);
            return !found.isEmpty();
        },
        timeoutMs);
    return appeared ? found : QString();
}

bool XvfbSession::focusAndType(const QString &windowId, const QStringList &keys) const
{
    // Qt gives keys to the window it holds focused, whatever window they are sent to, and a key
    // that comes before the focus has moved to a new window is lost. A window that Qt shows
    // takes the focus itself; once the server reports it there, Qt has the focus-in event ahead
    // of the key.
    const bool focused = QTest::qWaitFor(
        [&] { return runXdotool({QStringLiteral("getwindowfocus")}) == windowId; }, 3000);
    if (!focused)
        runXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment());
    xdotool.start(QStringLiteral("xdotool"), QStringList {QStringLiteral("key")} + keys);
    return xdotool.waitForFinished(15000) && xdotool.exitCode() == 0;
}

bool XvfbSession::clickFromBottomRight(const QString &windowId, const QPoint &distance) const
{
    // "--shell" prints lines such as "WIDTH=768".
    QHash<QString, int> geometry;
    const QString shell =
        runXdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId});
    for (const QString &line : shell.split(QLatin1Char('\n')))
        geometry.insert(line.section(QLatin1Char('='), 0, 0),
                        line.section(QLatin1Char('='), 1).toInt());
    if (!geometry.contains(QStringLiteral("WIDTH")) || !geometry.contains(QStringLiteral("HEIGHT")))
        return false;
    const QPoint point(geometry[QStringLiteral("WIDTH")] - distance.x(),
                       geometry[QStringLiteral("HEIGHT")] - distance.y());
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment());
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("--window"), windowId,
                   QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
                   QStringLiteral("1")});
    return xdotool.waitForFinished(15000) && xdotool.exitCode() == 0;
}

bool XvfbSession::screenshot(const QString &pngPath) const
{
    QProcess import;
    import.setProcessEnvironment(environment());
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), pngPath});
    return import.waitForFinished(30000) && import.exitCode() == 0;
}
