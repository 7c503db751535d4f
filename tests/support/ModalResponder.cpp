/*
 * Every 10 ms a timer makes poll look at the application's active modal widget. A widget it has
 * not handled yet is recorded as a SeenModal. It then gets the answer at the head of the queue
 * that expect fills, or, with the queue empty, it is marked unexpected and rejected or closed. The
 * static factories build answers that act on the widget they are given, and unexpected() turns the
 * stray windows into "title: text" lines for a failure message.
 */
#include "ModalResponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QtTest>

ModalResponder::ModalResponder()
{
    // A short interval answers a box quickly, because the timer still fires inside the nested
    // event loop that a modal exec runs.
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &ModalResponder::poll);
    timer.start();
}

void ModalResponder::expect(const Answer &answer)
{
    answers.enqueue(answer);
}

QStringList ModalResponder::unexpected() const
{
    QStringList texts;
    for (const SeenModal &modal : seenModals) {
        if (modal.unexpected)
            texts << modal.title + QStringLiteral(": ") + modal.text;
    }
    return texts;
}

ModalResponder::Answer ModalResponder::accept()
{
    return [](QWidget *widget) { qobject_cast<QDialog *>(widget)->accept(); };
}

ModalResponder::Answer ModalResponder::reject()
{
    return [](QWidget *widget) { qobject_cast<QDialog *>(widget)->reject(); };
}

ModalResponder::Answer ModalResponder::pressOk()
{
    return [](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY2(box, "expected a message box");
        box->button(QMessageBox::Ok)->click();
    };
}

ModalResponder::Answer ModalResponder::pressButton(const QString &text)
{
    return [text](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY2(box, "expected a message box");
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        // Rejecting before QFAIL closes the box, so its modal loop returns even though QFAIL
        // leaves the lambda at once.
        box->reject();
        QFAIL(qPrintable(QStringLiteral("no button \"%1\"").arg(text)));
    };
}

ModalResponder::Answer ModalResponder::pressReturn()
{
    return [](QWidget *widget) { QTest::keyClick(widget, Qt::Key_Return); };
}

void ModalResponder::poll()
{
    QWidget *widget = QApplication::activeModalWidget();
    // A box that stays open over many ticks is handled once. The null widget is stored as well, so
    // after a spell with no modal any widget counts as new.
    if (widget == lastAnswered)
        return;
    lastAnswered = widget;
    if (!widget || !widget->isVisible())
        return;

    SeenModal modal;
    modal.className = QString::fromLatin1(widget->metaObject()->className());
    modal.title = widget->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        modal.icon = box->icon();
        modal.text = box->text();
    }
    // The status line is read only when a main window is the direct parent; otherwise it stays
    // empty.
    if (auto *window = qobject_cast<QMainWindow *>(widget->parentWidget()))
        modal.statusLine = window->statusBar()->currentMessage();

    // With no answer queued the window is still recorded, so it shows in unexpected(), and it is
    // dismissed so that the test does not hang.
    if (answers.isEmpty()) {
        modal.unexpected = true;
        seenModals << modal;
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
        else
            widget->close();
        return;
    }
    seenModals << modal;
    answers.dequeue()(widget);
}
