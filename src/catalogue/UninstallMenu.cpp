/*
 * Attaches to a catalogue table a context menu whose one action uninstalls the selected mod. Each
 * request builds a fresh menu that deletes itself once closed.
 */
#include "UninstallMenu.h"

#include "catalogue/ModlistTableLookup.h"

#include <QMenu>
#include <QTableView>

void offerUninstallMenu(QTabWidget *tabs, QTableView *table, const UninstallPossible &canUninstall,
                        const UninstallCommand &uninstall)
{
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table, &QWidget::customContextMenuRequested, table,
                     [tabs, table, canUninstall, uninstall](const QPoint &position) {
                         // The mod comes from the selection on the current tab, not from the
                         // clicked position.
                         const std::optional<SelectedMod> selected = selectedMod(tabs);
                         auto *menu = new QMenu(table);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         QAction *action = menu->addAction(QObject::tr("Uninstall"));
                         // The action is disabled when no usable mod is selected. canUninstall is
                         // called only when there is one.
                         action->setEnabled(selected && canUninstall(selected->mod));
                         // Queued: the confirmation box comes once the menu has gone.
                         QObject::connect(action, &QAction::triggered, table, uninstall,
                                          Qt::QueuedConnection);
                         // The position arrives in viewport coordinates, so it is mapped from the
                         // viewport, not from the table.
                         menu->popup(table->viewport()->mapToGlobal(position));
                     });
}
