#pragma once

#include <QString>

// Told by the merge and the delete list what they do to the game directory, with full paths.
class FileChangeJournal
{
public:
    virtual ~FileChangeJournal() = default;

    // Before a file is written or removed. False, with the reason, when what stands there could not
    // be kept: the file must then stay as it is.
    virtual bool beforeChanging(const QString &path, QString *reason) = 0;
    // After the write or the removal.
    virtual void changed(const QString &path, bool succeeded) = 0;

protected:
    FileChangeJournal() = default;
    FileChangeJournal(const FileChangeJournal &) = default;
    FileChangeJournal &operator=(const FileChangeJournal &) = default;
};
