/*
 * Picks the view's wrap mode by scanning the text once for a long run of non-space characters,
 * then shows the text.
 */
#include "NotesView.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextOption>

namespace {

// No screen shows a line of this many characters.
constexpr int longestWrappedWord = 1000;

bool holdsLongWord(const QString &text)
{
    int word = 0;
    for (const QChar c : text) {
        // Any whitespace ends a word. A run of 1001 non-space characters returns true at its last
        // character, while a run of 1000 stays false.
        word = c.isSpace() ? 0 : word + 1;
        if (word > longestWrappedWord)
            return true;
    }
    return false;
}

} // namespace

void showNotes(QPlainTextEdit *view, const QString &notes)
{
    view->setWordWrapMode(holdsLongWord(notes) ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setPlainText(notes);
}
