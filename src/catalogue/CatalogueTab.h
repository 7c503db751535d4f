#pragma once

#include "catalogue/UninstallMenu.h"

#include <optional>

struct CatalogueCategory;
class ModlistFilter;
class QPushButton;
class QString;
class QTabWidget;
class QWidget;

// Shows one catalogue category as a new page of the tabs, the Install button following the page's
// selection, and a context menu that offers Uninstall. The page owns the category's model at
// once; its table, made when the page is first shown or looked for, gets it only after the page
// was added: adding the first page runs the tab-change rule, which must find no selection model
// yet. Many pages are added inside ManyTabChanges.
void addCatalogueTab(QTabWidget *tabs, QPushButton *installButton,
                     const CatalogueCategory &category, const UninstallPossible &canUninstall,
                     const UninstallCommand &uninstall);

// What the table of a catalogue page shows of the category, made on the first call; null for a
// page that holds no catalogue.
ModlistFilter *catalogueRowsOfPage(QWidget *page);
// The same once made, else null.
ModlistFilter *madeRowsOfPage(QWidget *page);

// The page's title: the category's name as written and, while a search narrows the rows, the
// number of rows left. The name is the one the page was added with.
void showCatalogueTabTitle(QTabWidget *tabs, int page, std::optional<int> matches);
