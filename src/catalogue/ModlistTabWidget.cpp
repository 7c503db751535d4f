#include "ModlistTabWidget.h"

#include <utility>

ModlistTabWidget::ModlistTabWidget(QWidget *parent) : QWidget(parent), onDemand(false)
{
    makeForm();
}

ModlistTabWidget::ModlistTabWidget(FormOnDemand) : QWidget(nullptr), onDemand(true)
{
    setObjectName(QStringLiteral("ModlistTabWidget"));
}

ModlistTabWidget *ModlistTabWidget::withFormOnDemand()
{
    return new ModlistTabWidget(FormOnDemand());
}

QTableView *ModlistTabWidget::table()
{
    makeForm();
    return ui.modlistTable;
}

void ModlistTabWidget::whenFormMade(const std::function<void(QTableView *)> &prepare)
{
    if (formMade)
        prepare(ui.modlistTable);
    else
        prepareTable = prepare;
}

void ModlistTabWidget::showEvent(QShowEvent *event)
{
    makeForm();
    QWidget::showEvent(event);
}

// The form's size is that of a page on its own: one made on demand keeps the size the tabs gave it.
void ModlistTabWidget::makeForm()
{
    if (formMade)
        return;
    const QRect placed = geometry();
    ui.setupUi(this);
    if (onDemand)
        setGeometry(placed);
    formMade = true;
    if (prepareTable)
        std::exchange(prepareTable, nullptr)(ui.modlistTable);
}
