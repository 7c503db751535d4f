#pragma once

#include "base/ReleaseWith.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

// Freeing closes first; a disk writer then applies the directory times it deferred.
using ArchiveReader = std::unique_ptr<archive, ReleaseWith<archive_read_free>>;
using ArchiveWriter = std::unique_ptr<archive, ReleaseWith<archive_write_free>>;
using ArchiveEntry = std::unique_ptr<archive_entry, ReleaseWith<archive_entry_free>>;

// Reads every archive format and compression that libarchive knows.
ArchiveReader newArchiveReader();

// Restores modification times only, and refuses names with a ".." component.
ArchiveWriter newDiskWriter();

// From now on the writer also refuses anything that would be written through a symbolic link.
// That check opens every folder on each entry's path, the extraction directory's own included;
// a fresh directory holds no link until an entry makes one, so the check can wait until then.
void refuseWritesThroughLinks(archive *writer);
