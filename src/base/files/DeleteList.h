#pragma once

#include <QDir>
#include <QString>

// Applies a mod's delete list: one path per line, relative to the game directory; blank lines
// are skipped and only files are removed. A line that is absolute (a drive letter included) or
// whose ".." components climb above the game directory removes nothing: the list comes from the
// network. Links inside the game directory are not resolved.
void applyDeleteList(const QString &deleteListPath, const QDir &gameDirectory);
