#pragma once

class KavraVodavi;
class QItemSelection;

// Install follows the selection of the catalogue table on screen. Without a page, a table or a
// selection model the button keeps its state.
void applyInstallButtonRuleForCurrentTab(KavraVodavi *window);

// A selection change enables Install exactly when something was newly selected.
void applyInstallButtonRuleForSelection(KavraVodavi *window, const QItemSelection &selected);
