#pragma once

#include "catalogue/UninstallMenu.h"

#include <optional>

class QJsonArray;
class QPushButton;
class QString;
class QTabWidget;

// Shows one catalogue category as a new page of the tabs, the Install button following the page's
// selection, and a context menu that offers Uninstall. The model is set only after the page was
// added: adding the first page runs the tab-change rule, which must find no selection model yet.
void addCatalogueTab(QTabWidget *tabs, QPushButton *installButton, const QString &title,
                     const QJsonArray &mods, const UninstallPossible &canUninstall,
                     const UninstallCommand &uninstall);

// The page's title: the category's name as written and, while a search narrows the rows, the
// number of rows left. The name is the one the page was added with.
void showCatalogueTabTitle(QTabWidget *tabs, int page, std::optional<int> matches);
