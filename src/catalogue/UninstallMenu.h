#pragma once

class KavraVodavi;
class QTableView;

// A context menu on the table's rows (right click or the menu key) with "Uninstall" for the
// selected row, enabled when this machine holds a record of installing that mod into the
// current game directory.
void offerUninstallMenu(KavraVodavi *window, QTableView *table);
