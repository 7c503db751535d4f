#pragma once

#include <QString>

// The text with the user's home folder written as "~", in either form of separators: a log that
// players attach to a bug report names no one.
QString withHomeAsTilde(const QString &text);
