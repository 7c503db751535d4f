#include "Banner.h"

#include <QChildEvent>
#include <QLabel>
#include <QPainter>

Banner::Banner(QWidget *parent) : QWidget(parent) { }

void Banner::childEvent(QChildEvent *event)
{
    // Polished, not added: a child is announced while it is still being made.
    if (event->polished()) {
        if (auto *label = qobject_cast<QLabel *>(event->child()))
            label->setForegroundRole(QPalette::ToolTipText);
    }
    QWidget::childEvent(event);
}

void Banner::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), palette().color(QPalette::ToolTipBase));
}
