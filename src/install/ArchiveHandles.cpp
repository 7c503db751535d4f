#include "ArchiveHandles.h"

#include <archive.h>

void ArchiveReaderRelease::operator()(archive *reader) const
{
    archive_read_free(reader);
}

void DiskWriterRelease::operator()(archive *writer) const
{
    archive_write_free(writer);
}

ArchiveReader newArchiveReader()
{
    ArchiveReader reader(archive_read_new());
    archive_read_support_format_all(reader.get());
    archive_read_support_compression_all(reader.get());
    return reader;
}

DiskWriter newDiskWriter()
{
    DiskWriter writer(archive_write_disk_new());
    // Names reach the writer already joined under the extraction directory, so they are all
    // absolute: the writer's own absolute-path refusal cannot be used (see EntryConfinement).
    archive_write_disk_set_options(writer.get(),
                                   ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT
                                       | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    archive_write_disk_set_standard_lookup(writer.get());
    return writer;
}
