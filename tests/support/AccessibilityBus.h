#pragma once

#include "XvfbSession.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A private D-Bus session with the accessibility bus, through which a test reads the real
// program's window from outside, as assistive technology reads it (AT-SPI). Qt registers its
// widgets there when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set, which environment() does.
class AccessibilityBus
{
public:
    ~AccessibilityBus();

    // Starts the session bus and the accessibility bus on the display; false (with the reason in
    // error()) when a tool is missing or a bus does not come up.
    bool start(const XvfbSession &x);
    QString error() const { return failure; }

    // The display's environment, with this session bus and the accessibility switch.
    QProcessEnvironment environment() const;

    // What the status bar of each program window on the bus shows, as its accessible name.
    QStringList statusLines() const;

private:
    QProcess sessionBus;
    QProcess launcher;
    QProcessEnvironment busEnvironment;
    QString failure;
};
