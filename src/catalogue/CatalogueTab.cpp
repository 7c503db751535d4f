#include "CatalogueTab.h"

#include "catalogue/InstallButtonRule.h"
#include "catalogue/ModlistFilter.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTabWidget.h"
#include "catalogue/ModlistTableLookup.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

void addCatalogueTab(QTabWidget *tabs, QPushButton *installButton, const QString &title,
                     const QJsonArray &mods, const UninstallPossible &canUninstall,
                     const UninstallCommand &uninstall)
{
    auto *page = new ModlistTabWidget;
    const int index = tabs->addTab(page, QString());
    tabs->tabBar()->setTabData(index, title);
    showCatalogueTabTitle(tabs, index, std::nullopt);
    QTableView *table = findModlistTable(page);
    // A page joins the end of the window's focus chain; Tab should reach Install after the table.
    QWidget::setTabOrder(table, installButton);
    // Not owned by the table; the window deletes the filter, and with it the category's model,
    // when it loads the catalogue again.
    table->setModel(new ModlistFilter(new ModlistModel(mods)));
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The catalogue's order until the player clicks a header.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, installButton,
                     [installButton](const QItemSelection &selected) {
                         applyInstallButtonRuleForSelection(installButton, selected);
                     });
    offerUninstallMenu(tabs, table, canUninstall, uninstall);
}

void showCatalogueTabTitle(QTabWidget *tabs, int page, std::optional<int> matches)
{
    // The category's name as written: a single "&" would mark a shortcut and vanish.
    const QString name =
        tabs->tabBar()->tabData(page).toString().replace(QLatin1Char('&'), QLatin1String("&&"));
    tabs->setTabText(
        page, matches ? QObject::tr("%1 (%2)").arg(name, QLocale().toString(*matches)) : name);
}
