#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// A modal box with a single Ok button, its text shown as written, never as markup: a box may
// carry a mod author's words (the notes). A text of more than a few thousand characters scrolls.
void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text);
// The same box, modal to its window, without waiting for it here: closed runs once it is closed.
void openMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text, const std::function<void()> &closed);

// A question with "Continue" and "Cancel", Cancel the default and Esc's answer; its text as
// written. Modal to its window, without waiting for it here: answered hears whether the player
// chose Continue.
void openContinueQuestion(QWidget *parent, const QString &title, const QString &text,
                          const std::function<void(bool)> &answered);
