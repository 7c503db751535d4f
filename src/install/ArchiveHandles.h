#pragma once

#include <memory>

struct archive;

struct ArchiveReaderRelease
{
    void operator()(archive *reader) const;
};

struct DiskWriterRelease
{
    void operator()(archive *writer) const;
};

// Freeing closes first; a disk writer then applies the directory times it deferred.
using ArchiveReader = std::unique_ptr<archive, ArchiveReaderRelease>;
using DiskWriter = std::unique_ptr<archive, DiskWriterRelease>;

// Reads every archive format and compression that libarchive knows.
ArchiveReader newArchiveReader();

// Restores modification times only, and refuses names with a ".." component and anything that
// would be written through a symbolic link.
DiskWriter newDiskWriter();
