#pragma once

class QTabWidget;
class QTableView;
class QWidget;

// The catalogue table of a tab page, found by object name anywhere under the page.
QTableView *findModlistTable(QWidget *page);

// The catalogue table of the current tab, or null when there is no page or no table.
QTableView *currentModlistTable(QTabWidget *tabs);
