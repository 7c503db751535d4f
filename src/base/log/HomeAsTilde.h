#pragma once

#include <QString>

// The text with the user's home folder written as "~", in either form of separators, whether as
// the system names it or as the folder that a link there leads to: a log that players attach to a
// bug report names no one.
QString withHomeAsTilde(const QString &text);

// The same of the text's first characters, at most length of them, leaving no start of the home's
// name where the text was cut.
QString startWithHomeAsTilde(const QString &text, int length);
