#pragma once

#include <QMessageBox>
#include <QString>

// A modal box with a single Ok button, its text shown as written, never as markup: a box may
// carry a mod author's words (the notes). A text of more than a few thousand characters scrolls.
void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text);

// A question with "Continue" and "Cancel", Cancel the default and Esc's answer; its text as
// written. Whether the player chose Continue.
bool askToContinue(QWidget *parent, const QString &title, const QString &text);
