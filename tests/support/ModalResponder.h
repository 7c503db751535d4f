#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>

#include <functional>

class QWidget;

// What a modal window showed when it came up.
struct SeenModal
{
    QString className;
    int icon = 0; // QMessageBox::Icon for message boxes
    QString title;
    QString text;
    QString statusLine; // the parent main window's status line at that moment
    bool unexpected = false;
};

// Answers modal windows from a script, so that a test never hangs on a box. It polls the active
// modal widget; each new appearance takes the next answer. A window without an answer is recorded
// as unexpected and rejected.
class ModalResponder : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    ModalResponder();

    void expect(const Answer &answer);
    const QList<SeenModal> &seen() const { return seenModals; }
    QStringList unexpected() const;
    int pendingAnswers() const { return answers.size(); }
    void clear() { seenModals.clear(); }

    static Answer accept();
    static Answer reject();
    static Answer pressOk();
    static Answer pressButton(const QString &text);
    // What the box's default button does.
    static Answer pressReturn();

private:
    void poll();

    QTimer timer;
    QQueue<Answer> answers;
    QList<SeenModal> seenModals;
    // A guarded pointer: a box made at the address of a destroyed one is a new box.
    QPointer<QWidget> lastAnswered;
};
