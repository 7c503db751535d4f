#include "UninstallMenu.h"

#include "base/uninstall/RecordRepair.h"
#include "catalogue/ModlistTableLookup.h"
#include "window/KavraVodavi.h"

#include <QMenu>
#include <QTableView>

void offerUninstallMenu(KavraVodavi *window, QTableView *table)
{
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        table, &QWidget::customContextMenuRequested, window,
        [window, table](const QPoint &position) {
            const std::optional<SelectedMod> selected = selectedMod(window->ui.tabWidget);
            auto *menu = new QMenu(table);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QAction *uninstall = menu->addAction(QObject::tr("Uninstall"));
            uninstall->setEnabled(selected
                                  && hasSomethingToUninstall(window->installDir, selected->mod.id));
            // Queued: the confirmation box comes once the menu has gone.
            QObject::connect(uninstall, &QAction::triggered, window,
                             &KavraVodavi::uninstallSelectedMod, Qt::QueuedConnection);
            menu->popup(table->viewport()->mapToGlobal(position));
        });
}
