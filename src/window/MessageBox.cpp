#include "MessageBox.h"

#include "base/log/RunLog.h"

#include <QCoreApplication>
#include <QPushButton>

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text)
{
    RunLog::write(QStringLiteral("box"), title + QStringLiteral(": ") + text);
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool askToContinue(QWidget *parent, const QString &title, const QString &text)
{
    RunLog::write(QStringLiteral("question"), title + QStringLiteral(": ") + text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    const QPushButton *continueButton = box.addButton(
        QCoreApplication::translate("MessageBox", "Continue"), QMessageBox::AcceptRole);
    QPushButton *cancelButton =
        box.addButton(QCoreApplication::translate("MessageBox", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    const bool chosen = box.clickedButton() == continueButton;
    RunLog::write(QStringLiteral("answer"),
                  chosen ? QStringLiteral("Continue") : QStringLiteral("Cancel"));
    return chosen;
}
