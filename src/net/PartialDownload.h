#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Where the archive of a mod waits between tries of its download: in the application's data
// folder, which survives a restart (the cache folder is emptied at every start), named by the mod
// and the digest the catalogue gave, beside the validator (ETag or Last-Modified) the server sent
// with it. A new digest in the catalogue drops the older partials of the mod. Without a digest to
// check the whole against, nothing is kept. Only regular files of our own are used (OwnFile.h),
// only validators that may go back to the server (HttpValidator.h), and the partials kept take
// at most 2 GiB and a tenth of the disk's free space together: a server cannot hold a player's
// disk by breaking off one mod after another.
class PartialDownload
{
public:
    PartialDownload(const QString &modId, const QString &sha256);

    // Opens the file for reading and writing, at the end of what an earlier try kept; empty when
    // nothing was kept. False when no file could be made. Blocks on the disk: off the window's
    // thread.
    bool open();
    QFile &file() { return partial; }
    // What an earlier try kept, to ask the server for the rest of: its validator, or empty.
    QByteArray keptValidator() const { return validator; }
    qint64 keptBytes() const { return kept; }

    // After a try that broke off: keeps what arrived for the next one, when the server gave a
    // validator to resume it by; else removes it. The oldest partials go while they take more
    // than their bound.
    void keepFor(const QByteArray &serverValidator);
    // Removes the file and its validator.
    void discard();

private:
    QString validatorPath() const;
    void dropOtherDigests() const;
    QByteArray readKeptValidator() const;

    QString modId;
    QString sha256;
    QFile partial;
    QByteArray validator;
    qint64 kept = 0;
};
