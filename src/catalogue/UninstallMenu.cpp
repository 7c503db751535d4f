#include "UninstallMenu.h"

#include "base/records/Mod.h"
#include "base/uninstall/InstallationRecord.h"
#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QMenu>
#include <QTableView>

void offerUninstallMenu(KavraVodavi *window, QTableView *table)
{
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table, &QWidget::customContextMenuRequested, window,
                     [window, table](const QPoint &position) {
                         const QModelIndex row = selectedModRow(window->ui.tabWidget);
                         auto *menu = new QMenu(table);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         QAction *uninstall = menu->addAction(QObject::tr("Uninstall"));
                         uninstall->setEnabled(
                             row.isValid()
                             && hasInstallationRecord(window->installDir,
                                                      row.data(Qt::UserRole).value<Mod>().id));
                         // Queued: the confirmation box comes once the menu has gone.
                         QObject::connect(uninstall, &QAction::triggered, window,
                                          &KavraVodavi::uninstallSelectedMod, Qt::QueuedConnection);
                         menu->popup(table->viewport()->mapToGlobal(position));
                     });
}
