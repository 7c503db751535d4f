#include "ModlistTabWidget.h"

#include <utility>

ModlistTabWidget::ModlistTabWidget(QWidget *parent) : QWidget(parent), onDemand(false)
{
    makeForm();
}

// Until its table is made, the page holds the table's place in the window's focus chain.
ModlistTabWidget::ModlistTabWidget(FormOnDemand) : QWidget(nullptr), onDemand(true)
{
    setObjectName(QStringLiteral("ModlistTabWidget"));
    setFocusPolicy(Qt::TabFocus);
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
    if (onDemand) {
        setGeometry(placed);
        // Made last, the table joined the end of the focus chain.
        setTabOrder(this, ui.modlistTable);
        setFocusProxy(ui.modlistTable);
        // Made on a page on screen, it would show only a turn later: the key or click that
        // follows the switch of tabs must find it.
        ui.modlistTable->show();
    }
    formMade = true;
    if (prepareTable)
        std::exchange(prepareTable, nullptr)(ui.modlistTable);
}
