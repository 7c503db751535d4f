#include "MessageBox.h"

#include "base/log/RunLog.h"
#include "catalogue/NotesView.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// A label lays its text out again for each width the box tries: 16 KiB of notes took an eighth of
// a second, 64 KiB most of one.
constexpr int longestLabelText = 4096;

// A longer text keeps its first paragraph as the box's text, as a short one reads (the notes
// box's lead-in), and shows the rest in a view that scrolls, below the buttons where Qt puts a
// box's details. The view takes its text once the box is on screen: laid out at its last width
// only, in a turn of its own.
void setText(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    if (text.size() <= longestLabelText) {
        box.setText(text);
        return;
    }
    const int paragraphEnd = text.indexOf(QLatin1String("\n\n"));
    const bool leadIn = paragraphEnd > 0 && paragraphEnd <= longestLabelText;
    box.setText(leadIn ? text.left(paragraphEnd) : QString());
    auto *view = new QPlainTextEdit(&box);
    view->setReadOnly(true);
    QTimer::singleShot(0, view, [view, rest = leadIn ? text.mid(paragraphEnd + 2) : text] {
        showNotes(view, rest);
    });
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    grid->addWidget(view, grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox *newMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                           const QString &text, QMessageBox::StandardButtons buttons)
{
    RunLog::write(icon == QMessageBox::Question ? QStringLiteral("question")
                                                : QStringLiteral("box"),
                  title + QStringLiteral(": ") + text);
    auto *box = new QMessageBox(icon, title, QString(), buttons, parent);
    setText(*box, text);
    return box;
}

// Modal to its window, gone once closed.
void openBox(QMessageBox *box, const std::function<void()> &closed)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, closed);
    box->open();
}

} // namespace

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text)
{
    const std::unique_ptr<QMessageBox> box(
        newMessageBox(parent, icon, title, text, QMessageBox::Ok));
    box->exec();
}

void openMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text, const std::function<void()> &closed)
{
    openBox(newMessageBox(parent, icon, title, text, QMessageBox::Ok), closed);
}

void openContinueQuestion(QWidget *parent, const QString &title, const QString &text,
                          const std::function<void(bool)> &answered)
{
    QMessageBox *box =
        newMessageBox(parent, QMessageBox::Question, title, text, QMessageBox::NoButton);
    const QPushButton *continueButton = box->addButton(
        QCoreApplication::translate("MessageBox", "Continue"), QMessageBox::AcceptRole);
    QPushButton *cancelButton = box->addButton(QCoreApplication::translate("MessageBox", "Cancel"),
                                               QMessageBox::RejectRole);
    box->setDefaultButton(cancelButton);
    box->setEscapeButton(cancelButton);
    openBox(box, [box, continueButton, answered] {
        const bool chosen = box->clickedButton() == continueButton;
        RunLog::write(QStringLiteral("answer"),
                      chosen ? QStringLiteral("Continue") : QStringLiteral("Cancel"));
        answered(chosen);
    });
}
