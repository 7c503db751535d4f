#pragma once

class QModelIndex;
class QTabWidget;
class QTableView;
class QWidget;

// The catalogue table of a tab page, found by object name anywhere under the page.
QTableView *findModlistTable(QWidget *page);

// The catalogue table of the current tab, or null when there is no page or no table.
QTableView *currentModlistTable(QTabWidget *tabs);

// The row selected in the catalogue table of the current tab (column 0), or an invalid index when
// there is no table or no selected row.
QModelIndex selectedModRow(QTabWidget *tabs);
