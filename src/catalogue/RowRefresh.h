#pragma once

class QPersistentModelIndex;
class QString;
class QTabWidget;

// Tells the views that every column of the row changed, so "Last Installed" is read again. The
// row of the captured model, not of whatever tab is current now.
void refreshRow(const QPersistentModelIndex &row);

// Every row of the mod, on any tab.
void refreshRowsOf(QTabWidget *tabs, const QString &modId);
