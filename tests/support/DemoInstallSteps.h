#pragma once

#include <QString>
#include <QStringList>

class DemoCatalogue;
class LocalNginx;
class XvfbSession;

// The first mod of the demo catalogue installed as a player would, in the program that has just
// been started on the display: its directory prompt accepted as it is pre-filled, the first row
// chosen, Install clicked, the notes read and closed, and the mod loader that follows waited for.
// A screenshot is saved once the notes (or an error) show. Returns what went wrong, or "".
QString installFirstDemoModAsAPlayer(const XvfbSession &x, const LocalNginx &nginx,
                                     const QString &gameDirectory, const QString &screenshotPath);

// How the demo's game directory differs from what that installation leaves: its files (with the
// mod's record), their contents and the patcher's own file. Empty when it is as it should be.
QStringList differencesAfterTheDemoInstall(const DemoCatalogue &demo);
