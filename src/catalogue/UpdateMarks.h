#pragma once

#include "base/records/Mod.h"

#include <QList>

class InstalledVersionsHere;
class QTabWidget;

// Marks, on every tab, the rows of mods installed here at another version than the catalogue's.
// Those mods, each once, in the order of the tabs and their rows: what "Update All" installs.
QList<Mod> markUpdates(QTabWidget *tabs, const InstalledVersionsHere &installed);
