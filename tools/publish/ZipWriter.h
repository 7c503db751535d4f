#pragma once

#include "base/archive/ArchiveHandles.h"

#include <QDateTime>
#include <QString>

// A zip file written with libarchive, entry by entry. Entry names are relative, with "/" between
// folders, stored as UTF-8. Throws PublishError on any failure.
class ZipWriter
{
public:
    explicit ZipWriter(const QString &zipPath);

    void addFolder(const QString &name, const QDateTime &modified);
    void addFile(const QString &name, const QString &sourcePath);
    // Writes the central directory; without it the zip is not complete.
    void finish();

private:
    [[noreturn]] void fail(const QString &what) const;

    QString zipPath;
    ArchiveWriter writer;
};

// Packs the contents of a folder (not the folder itself) as the root of a new zip. Symbolic links
// and special files are refused: what a link points to is not the host's to publish by accident.
void packFolder(const QString &folder, const QString &zipPath);

// A zip holding one file under the given name.
void packSingleFile(const QString &file, const QString &nameInZip, const QString &zipPath);
