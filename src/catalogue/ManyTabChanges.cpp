/*
 * Hides the tabs through a batch of changes and shows them again at the end, giving focus back to
 * the widget inside that held it.
 */
#include "ManyTabChanges.h"

#include <QApplication>
#include <QTabWidget>

ManyTabChanges::ManyTabChanges(QTabWidget *tabs) : tabs(tabs), hidHere(!tabs->isHidden())
{
    if (!hidHere)
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus && tabs->isAncestorOf(focus))
        focused = focus;
    tabs->hide();
}

ManyTabChanges::~ManyTabChanges()
{
    if (!tabs || !hidHere)
        return;
    tabs->show();
    if (focused && focused->isVisible())
        focused->setFocus();
}
