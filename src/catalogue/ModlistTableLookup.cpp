#include "ModlistTableLookup.h"

#include <QTabWidget>
#include <QTableView>

QTableView *findModlistTable(QWidget *page)
{
    if (!page)
        return nullptr;
    return page->findChild<QTableView *>(QStringLiteral("modlistTable"), Qt::FindChildrenRecursively);
}

QTableView *currentModlistTable(QTabWidget *tabs)
{
    return findModlistTable(tabs->currentWidget());
}
