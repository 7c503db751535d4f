#include "ArchiveHandles.h"

namespace {

constexpr int baseOptions = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT;

} // namespace

ArchiveReader newArchiveReader()
{
    ArchiveReader reader(archive_read_new());
    if (!reader)
        return reader;
    archive_read_support_format_all(reader.get());
    archive_read_support_filter_all(reader.get());
    return reader;
}

ArchiveWriter newDiskWriter()
{
    ArchiveWriter writer(archive_write_disk_new());
    if (!writer)
        return writer;
    // Names reach the writer already joined under the extraction directory, so they are all
    // absolute: the writer's own absolute-path refusal cannot be used (see EntryConfinement).
    archive_write_disk_set_options(writer.get(), baseOptions);
    archive_write_disk_set_standard_lookup(writer.get());
    return writer;
}

void refuseWritesThroughLinks(archive *writer)
{
    archive_write_disk_set_options(writer, baseOptions | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
}
