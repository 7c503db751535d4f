#include "CatalogueTab.h"

#include "catalogue/InstallButtonRule.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTabWidget.h"
#include "catalogue/ModlistTableLookup.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

void addCatalogueTab(QTabWidget *tabs, QPushButton *installButton, const QString &title,
                     const QJsonArray &mods, const UninstallPossible &canUninstall,
                     const UninstallCommand &uninstall)
{
    auto *page = new ModlistTabWidget;
    // The category's name as written: a single "&" would mark a shortcut and vanish.
    tabs->addTab(page, QString(title).replace(QLatin1Char('&'), QLatin1String("&&")));
    QTableView *table = findModlistTable(page);
    // A page joins the end of the window's focus chain; Tab should reach Install after the table.
    QWidget::setTabOrder(table, installButton);
    // Not owned by the table; the window deletes the models when it loads the catalogue again.
    table->setModel(new ModlistModel(mods));
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, installButton,
                     [installButton](const QItemSelection &selected) {
                         applyInstallButtonRuleForSelection(installButton, selected);
                     });
    offerUninstallMenu(tabs, table, canUninstall, uninstall);
}
