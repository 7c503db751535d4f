#pragma once

#include "ui_ModlistTabWidget.h"

#include <QWidget>

#include <functional>

// The page of one catalogue category: a table named "modlistTable" that fills the page. Users
// find the table by name (findModlistTable), so the page offers nothing else. A page of the
// catalogue makes its form only when it is first shown or its table is looked for: a thousand
// categories show at once, and only the pages a player opens cost a table. Such a page stands for
// its table in the focus chain: the table takes the page's place once made.
class ModlistTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ModlistTabWidget(QWidget *parent = nullptr);

    // A page without a parent that makes its form on demand.
    static ModlistTabWidget *withFormOnDemand();

    // The table, its form made first if it was not.
    QTableView *table();
    // What the table needs from its user once made: run at once when it is made already.
    void whenFormMade(const std::function<void(QTableView *)> &prepare);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct FormOnDemand
    {
    };
    explicit ModlistTabWidget(FormOnDemand);
    void makeForm();

    Ui::ModlistTabWidget ui;
    const bool onDemand;
    bool formMade = false;
    std::function<void(QTableView *)> prepareTable;
};
