#pragma once

#include "ui_ModlistTabWidget.h"

#include <QWidget>

// The page of one catalogue category: a table named "modlistTable" that fills the page. Users
// find the table by name, so the page offers nothing else.
class ModlistTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ModlistTabWidget(QWidget *parent = nullptr);

private:
    Ui::ModlistTabWidget ui;
};
