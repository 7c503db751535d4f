#pragma once

class QItemSelection;
class QPushButton;
class QTabWidget;

// Install follows the selection of the catalogue table on screen. Without a page, a table or a
// selection model the button keeps its state.
void applyInstallButtonRuleForCurrentTab(QTabWidget *tabs, QPushButton *installButton);

// A selection change enables Install exactly when something was newly selected.
void applyInstallButtonRuleForSelection(QPushButton *installButton, const QItemSelection &selected);
