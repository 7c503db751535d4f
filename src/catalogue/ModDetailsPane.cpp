#include "ModDetailsPane.h"

#include "base/records/ModDetails.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTableLookup.h"
#include "catalogue/NotesView.h"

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
    connect(tabs, &QTabWidget::currentChanged, this, &ModDetailsPane::followCurrentTable,
            Qt::UniqueConnection);
    // Tab reads the notes after the tables and before what follows them (Install), as the pane
    // stands on screen; the other pages' tables are hidden, so Tab passes them by. The last page
    // stands for its table, made or not (ModlistTabWidget).
    if (QWidget *lastPage = tabs->widget(tabs->count() - 1))
        setTabOrder(lastPage, ui.modNotesView);
    followCurrentTable();
}

// Only the table on screen can change its selection, and pages make their tables as they come on
// screen: the others are not looked at.
void ModDetailsPane::followCurrentTable()
{
    const QTableView *table = followedTabs ? currentModlistTable(followedTabs) : nullptr;
    if (table && table->selectionModel())
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ModDetailsPane::showSelectedMod, Qt::UniqueConnection);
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
    showNotes(ui.modNotesView, details.notes.value_or(QString()));
}
