/*
 * Drives the program's first screen through X and the accessibility bus and reports failure as
 * text.
 */
#include "PlayerSteps.h"

#include <QtTest>

QString acceptPromptUntilReady(const XvfbSession &x, const AccessibilityBus &bus)
{
    const QString prompt = x.waitForWindow(QStringLiteral("^Kavra Installation Directory$"));
    if (prompt.isEmpty())
        return QStringLiteral("the directory prompt never appeared");
    if (!x.focusAndType(prompt, {QStringLiteral("Return")}))
        return QStringLiteral("xdotool could not answer the prompt");
    QStringList lines;
    // Polls the status bar for up to 30 seconds. The last lines read are kept for the failure
    // message.
    const bool ready = QTest::qWaitFor(
        [&] {
            lines = bus.statusLines();
            return lines.contains(QStringLiteral("Ready."));
        },
        30000);
    // An empty string means success.
    return ready ? QString()
                 : QStringLiteral("the status bar never said \"Ready.\"; it says: ")
            + lines.join(QStringLiteral(" | "));
}
