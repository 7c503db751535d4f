#pragma once

class QPlainTextEdit;
class QString;

// A mod's notes, or any long text, in a view that scrolls, as written. Lines wrap at words, unless
// a word is longer than a line could ever be: Qt takes most of a second to wrap one of tens of
// thousands of characters at words, and a moment to wrap it anywhere.
void showNotes(QPlainTextEdit *view, const QString &notes);
