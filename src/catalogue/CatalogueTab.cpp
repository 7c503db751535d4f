#include "CatalogueTab.h"

#include "base/records/Catalogue.h"
#include "catalogue/InstallButtonRule.h"
#include "catalogue/ModlistFilter.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTabWidget.h"
#include "catalogue/ModlistTableLookup.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

void addCatalogueTab(QTabWidget *tabs, QPushButton *installButton,
                     const CatalogueCategory &category, const UninstallPossible &canUninstall,
                     const UninstallCommand &uninstall)
{
    ModlistTabWidget *page = ModlistTabWidget::withFormOnDemand();
    // The page owns the model, and the filter over it once made: the window deletes them with
    // the page when it loads the catalogue again.
    (new ModlistModel(category))->setParent(page);
    const int index = tabs->addTab(page, QString());
    tabs->tabBar()->setTabData(index, category.name);
    showCatalogueTabTitle(tabs, index, std::nullopt);
    // A page joins the end of the window's focus chain, and stands for its table there: Tab
    // should reach Install after the table.
    QWidget::setTabOrder(page, installButton);
    page->whenFormMade([tabs, installButton, page, canUninstall, uninstall](QTableView *table) {
        table->setModel(catalogueRowsOfPage(page));
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        // The catalogue's order until the player clicks a header.
        table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        table->setSortingEnabled(true);
        QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged,
                         installButton, [installButton](const QItemSelection &selected) {
                             applyInstallButtonRuleForSelection(installButton, selected);
                         });
        offerUninstallMenu(tabs, table, canUninstall, uninstall);
    });
}

ModlistFilter *madeRowsOfPage(QWidget *page)
{
    return page ? page->findChild<ModlistFilter *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Made when first needed: a filter costs a tenth of a millisecond, a thousand of them a pause.
ModlistFilter *catalogueRowsOfPage(QWidget *page)
{
    if (ModlistFilter *rows = madeRowsOfPage(page))
        return rows;
    ModlistModel *mods = catalogueModelOfPage(page);
    if (!mods)
        return nullptr;
    auto *rows = new ModlistFilter(mods);
    rows->setParent(page);
    return rows;
}

void showCatalogueTabTitle(QTabWidget *tabs, int page, std::optional<int> matches)
{
    // The category's name as written: a single "&" would mark a shortcut and vanish.
    const QString name =
        tabs->tabBar()->tabData(page).toString().replace(QLatin1Char('&'), QLatin1String("&&"));
    tabs->setTabText(
        page, matches ? QObject::tr("%1 (%2)").arg(name, QLocale().toString(*matches)) : name);
}
