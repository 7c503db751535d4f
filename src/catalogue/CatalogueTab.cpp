#include "CatalogueTab.h"

#include "catalogue/InstallButtonRule.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTabWidget.h"
#include "catalogue/ModlistTableLookup.h"
#include "catalogue/UninstallMenu.h"
#include "window/KavraVodavi.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QTableView>

void addCatalogueTab(KavraVodavi *window, const QString &title, const QJsonArray &mods)
{
    auto *page = new ModlistTabWidget;
    window->ui.tabWidget->addTab(page, title);
    QTableView *table = findModlistTable(page);
    // Not owned by the table; the catalogue lives as long as the program.
    table->setModel(new ModlistModel(mods));
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, window,
                     [window](const QItemSelection &selected) {
                         applyInstallButtonRuleForSelection(window, selected);
                     });
    offerUninstallMenu(window, table);
}
