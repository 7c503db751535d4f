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
    // The category's name as written: a single "&" would mark a shortcut and vanish.
    window->ui.tabWidget->addTab(page,
                                 QString(title).replace(QLatin1Char('&'), QLatin1String("&&")));
    QTableView *table = findModlistTable(page);
    // A page joins the end of the window's focus chain; Tab should reach Install after the table.
    QWidget::setTabOrder(table, window->ui.patchButton);
    // Not owned by the table; the catalogue lives as long as the program.
    table->setModel(new ModlistModel(mods));
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, window,
                     [window](const QItemSelection &selected) {
                         applyInstallButtonRuleForSelection(window, selected);
                     });
    offerUninstallMenu(window, table);
}
