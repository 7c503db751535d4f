#pragma once

class QPersistentModelIndex;

// Tells the views that every column of the row changed, so "Last Installed" is read again. The
// row of the captured model, not of whatever tab is current now.
void refreshRow(const QPersistentModelIndex &row);
