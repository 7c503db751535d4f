#include "ModlistTabWidget.h"

ModlistTabWidget::ModlistTabWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
}
