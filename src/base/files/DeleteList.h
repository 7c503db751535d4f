#pragma once

#include "base/CancelFlag.h"

#include <QDir>
#include <QString>
#include <QStringList>

class FileChangeJournal;

// Reads a mod's delete list: one path per line, relative to the game directory; blank lines are
// skipped. A line that is absolute (a drive letter included) or whose ".." components climb above
// the game directory is left out: the list comes from the network. So is a line that Windows reads
// as another file, a stream or a device (WindowsName.h), and anything in our own folder. Links
// inside the game directory are not resolved here: the installation refuses a path behind one.
// Empty when it cannot be opened.
QStringList readDeleteList(const QString &deleteListPath);

// Removes the files that the lines of a delete list name; what is not a file stays. The journal,
// when given, hears of every removal and can keep a file from being removed. A Cancel
// ends it before the next file.
void removeListedFiles(const QStringList &lines, const QDir &gameDirectory,
                       FileChangeJournal *journal = nullptr, const CancelFlag *cancel = nullptr);
