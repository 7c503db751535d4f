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
    for (int page = 0; page < tabs->count(); ++page) {
        const QTableView *table = findModlistTable(tabs->widget(page));
        if (table && table->selectionModel())
            connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &ModDetailsPane::showSelectedMod, Qt::UniqueConnection);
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
