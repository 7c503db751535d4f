#pragma once

class QItemSelection;
class QPushButton;
class QTabWidget;

// Install follows the selection of the catalogue table on screen: enabled when a row is selected
// whose mod can be used. Without a page, a table or a selection model the button keeps its state.
void applyInstallButtonRuleForCurrentTab(QTabWidget *tabs, QPushButton *installButton);

// A selection change enables Install exactly when a row was newly selected whose mod can be used.
void applyInstallButtonRuleForSelection(QPushButton *installButton, const QItemSelection &selected);
