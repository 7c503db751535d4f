#pragma once

#include <QString>

// Names from archives and lists are made for Windows: a backslash separates folders there, and a
// drive letter starts an absolute path. These judge a name the same way on every system.

// Whether the name starts at a root: a slash, a backslash or a drive letter.
bool isAbsoluteOnAnySystem(const QString &name);

// Whether a path as written stays inside the directory it is joined under: not absolute, and its
// ".." components never climb above the start.
bool staysInsideWhenJoined(const QString &relativePath);
