#pragma once

#include <QDir>
#include <QString>

class FileChangeJournal;

// Applies a mod's delete list: one path per line, relative to the game directory; blank lines
// are skipped and only files are removed. A line that is absolute (a drive letter included) or
// whose ".." components climb above the game directory removes nothing: the list comes from the
// network. Our own folder is never touched. Links inside the game directory are not resolved.
// The journal, when given, hears of every removal and can keep a file from being removed.
void applyDeleteList(const QString &deleteListPath, const QDir &gameDirectory,
                     FileChangeJournal *journal = nullptr);
