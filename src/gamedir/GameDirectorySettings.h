#pragma once

#include <QString>

#include <functional>

// The remembered game directory, or the detected one when nothing is remembered: nothing is
// detected at all when a path is remembered. A relative one is made absolute.
QString prefilledGameDirectory(const std::function<QString()> &detectGameDirectory);

// Stores a non-empty path; an empty one never clears what is stored.
void rememberGameDirectory(const QString &path);

// The game directory as every step uses it: absolute and clean, so that a path relative to it
// means the same wherever the program was started from.
QString absoluteGameDirectory(const QString &path);
