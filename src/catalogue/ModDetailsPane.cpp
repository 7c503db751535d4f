#include "ModDetailsPane.h"

#include "base/records/ModDetails.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTableLookup.h"

#include <QItemSelectionModel>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>

ModDetailsPane::ModDetailsPane(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    hide();
}

void ModDetailsPane::follow(QTabWidget *tabs)
{
    followedTabs = tabs;
    connect(tabs, &QTabWidget::currentChanged, this, &ModDetailsPane::showSelectedMod,
            Qt::UniqueConnection);
    QTableView *lastTable = nullptr;
    for (int page = 0; page < tabs->count(); ++page) {
        QTableView *table = findModlistTable(tabs->widget(page));
        if (table && table->selectionModel())
            connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &ModDetailsPane::showSelectedMod, Qt::UniqueConnection);
        lastTable = table ? table : lastTable;
    }
    // Tab reads the notes after the table and before what follows the tables (Install), as the
    // pane stands on screen; the other pages' tables are hidden, so Tab passes them by.
    if (lastTable && lastTable->nextInFocusChain() != ui.modNotesView) {
        QWidget *afterTables = lastTable->nextInFocusChain();
        setTabOrder(lastTable, ui.modNotesView);
        setTabOrder(ui.modNotesView, afterTables);
    }
    showSelectedMod();
}

// Read through the row's own index: a proxy between the table and the model passes the role on.
void ModDetailsPane::showSelectedMod()
{
    const QModelIndex row = followedTabs ? selectedRow(followedTabs) : QModelIndex();
    const ModDetails details = row.data(ModlistModel::ModDetailsRole).value<ModDetails>();
    setVisible(!details.isEmpty());
    ui.modSizeLabel->setVisible(details.size.has_value());
    ui.modSizeLabel->setText(
        details.size ? tr("Size: %1").arg(QLocale().formattedDataSize(*details.size)) : QString());
    ui.modNotesView->setVisible(details.notes.has_value());
    ui.modNotesView->setPlainText(details.notes.value_or(QString()));
}
