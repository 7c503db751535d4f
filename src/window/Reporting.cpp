/*
 * Puts a failure on the window: a status line that stays until replaced, and a modal error box
 * whose text is plain. reportFailure does both, the status line first, so it is already shown
 * while the box waits. The busy and idle pair sets the bar to indeterminate or empty and switches
 * the tabs and the Install button off or on.
 */
#include "Reporting.h"

#include "window/KavraVodavi.h"

#include <QStatusBar>

void showStatus(KavraVodavi *window, const QString &line)
{
    window->statusBar()->showMessage(line, 0);
}

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // A box may carry a mod author's words (the notes): shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void showErrorBox(KavraVodavi *window, const QString &text)
{
    showMessageBox(window, QMessageBox::Critical, QStringLiteral("Error"), text);
}

void reportFailure(KavraVodavi *window, const QString &statusLine, const QString &boxText)
{
    showStatus(window, statusLine);
    showErrorBox(window, boxText);
}

void enterBusyState(KavraVodavi *window)
{
    window->ui.progressBar->setMaximum(0);
    window->ui.tabWidget->setEnabled(false);
    window->ui.patchButton->setEnabled(false);
}

void restoreIdleState(KavraVodavi *window)
{
    window->ui.progressBar->setMaximum(1);
    window->ui.tabWidget->setEnabled(true);
    window->ui.patchButton->setEnabled(true);
}
