#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A private X display for running the real binary as a player would, driven with xdotool.
// There is no window manager: windows are focused explicitly before keys are sent.
class XvfbSession
{
public:
    ~XvfbSession();

    // Starts Xvfb; false (with the reason in error()) when it or xdotool is missing.
    bool start();
    QString error() const { return failure; }
    QString display() const { return displayName; }

    // The test process's environment with this display and the xcb platform.
    QProcessEnvironment environment() const;

    // Ids of visible windows whose name matches the regular expression; of one process alone
    // when a pid is given (Qt gives its windows _NET_WM_PID).
    QStringList findWindows(const QString &nameRegex, qint64 pid = 0) const;
    QString waitForWindow(const QString &nameRegex, int timeoutMs = 60000) const;
    bool focusAndType(const QString &windowId, const QStringList &keys) const;
    // Clicks the point at this distance from the window's bottom-right corner.
    bool clickFromBottomRight(const QString &windowId, const QPoint &distance) const;
    bool screenshot(const QString &pngPath) const;

private:
    QString runXdotool(const QStringList &arguments) const;

    QProcess server;
    QString displayName;
    QString failure;
};
