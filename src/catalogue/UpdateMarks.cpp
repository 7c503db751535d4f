/*
 * Walks every tab's catalogue model and hands it the installed versions so it can repaint its
 * marks. It then gathers the mods each model has marked.
 */
#include "UpdateMarks.h"

#include "catalogue/InstalledVersionsHere.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTableLookup.h"

#include <QSet>
#include <QTabWidget>

QList<Mod> markUpdates(QTabWidget *tabs, const InstalledVersionsHere &installed)
{
    QList<Mod> updates;
    // Mods are told apart by id alone, so a mod listed in several categories appears only once, at
    // its first tab.
    QSet<QString> listed;
    for (int page = 0; page < tabs->count(); ++page) {
        ModlistModel *model = catalogueModelOfPage(tabs->widget(page));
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
