#pragma once

#include "base/records/Mod.h"

#include <QModelIndex>
#include <QPersistentModelIndex>

#include <optional>

class ModlistModel;
class QAbstractItemModel;
class QTabWidget;
class QTableView;
class QWidget;

// The catalogue table of a tab page, found by object name anywhere under the page; a catalogue
// page makes it now if it had not (ModlistTabWidget).
QTableView *findModlistTable(QWidget *page);

// The catalogue's own model of a tab page, whether its table was made or not.
ModlistModel *catalogueModelOfPage(QWidget *page);

// The catalogue table of the current tab, or null when there is no page or no table.
QTableView *currentModlistTable(QTabWidget *tabs);

// The selected row of the catalogue table on the current tab, at column 0; invalid when there is
// no table or no selection.
QModelIndex selectedRow(QTabWidget *tabs);
// The catalogue's own model behind a table, whatever search and sorting show of it.
QAbstractItemModel *catalogueModelOf(const QTableView *table);

// A row as the table shows it, as a row of the catalogue's own model: one that stays while a
// search hides it or a sort moves it.
QModelIndex catalogueRow(const QModelIndex &shownRow);

// The mod of the selected row and the row itself, which stays valid while its model lives: what
// a command needs when its work ends after the selection may have changed.
struct SelectedMod
{
    Mod mod;
    QPersistentModelIndex row;
};

// The mod of a row, read through Qt::UserRole, or nothing when its id cannot be used: such a row
// shows, but nothing can be installed, recorded or taken back for it.
std::optional<Mod> usableModOfRow(const QModelIndex &row);

// Nothing when no row is selected in the catalogue table of the current tab, or when the
// selected row's mod cannot be used.
std::optional<SelectedMod> selectedMod(QTabWidget *tabs);
