#include "UpdateMarks.h"

#include "catalogue/InstalledVersionsHere.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTableLookup.h"

#include <QAbstractProxyModel>
#include <QSet>
#include <QTabWidget>
#include <QTableView>

namespace {

// The catalogue's rows themselves, whatever a view filters or sorts in front of them.
ModlistModel *catalogueModelOf(QWidget *page)
{
    const QTableView *table = findModlistTable(page);
    QAbstractItemModel *model = table ? table->model() : nullptr;
    while (const auto *proxy = qobject_cast<QAbstractProxyModel *>(model))
        model = proxy->sourceModel();
    return dynamic_cast<ModlistModel *>(model);
}

} // namespace

QList<Mod> markUpdates(QTabWidget *tabs, const InstalledVersionsHere &installed)
{
    QList<Mod> updates;
    QSet<QString> listed;
    for (int page = 0; page < tabs->count(); ++page) {
        ModlistModel *model = catalogueModelOf(tabs->widget(page));
        if (!model)
            continue;
        model->showInstalledHere(installed);
        for (const Mod &mod : model->modsWithOtherVersionHere()) {
            if (!listed.contains(mod.id)) {
                listed.insert(mod.id);
                updates.append(mod);
            }
        }
    }
    return updates;
}
