#include "MessageBox.h"

#include <QCoreApplication>
#include <QPushButton>

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool askToContinue(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    const QPushButton *continueButton = box.addButton(
        QCoreApplication::translate("MessageBox", "Continue"), QMessageBox::AcceptRole);
    QPushButton *cancelButton =
        box.addButton(QCoreApplication::translate("MessageBox", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    return box.clickedButton() == continueButton;
}
