#pragma once

#include <functional>

class QTabWidget;
class QTableView;
struct Mod;

// Whether this machine holds something to take back for the mod in the current game directory.
using UninstallPossible = std::function<bool(const Mod &mod)>;
// Uninstalls the mod selected in the current tab.
using UninstallCommand = std::function<void()>;

// A context menu on the table's rows (right click or the menu key) with "Uninstall" for the
// selected row of the current tab, enabled when there is something to uninstall.
void offerUninstallMenu(QTabWidget *tabs, QTableView *table, const UninstallPossible &canUninstall,
                        const UninstallCommand &uninstall);
