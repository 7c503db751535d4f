#pragma once

#include "ByteRange.h"

#include <QString>

#include <optional>

// The headers of a portable-executable file that the patcher checks read: where its data
// directories lie, and its sections.
struct PeHeaders
{
    static constexpr std::size_t dataDirectoryEntrySize = 8;

    std::size_t optionalHeader = 0;
    std::size_t optionalHeaderSize = 0;
    std::size_t dataDirectories = 0;
    quint32 dataDirectoryCount = 0;
    std::size_t sectionTable = 0;
    quint16 sectionCount = 0;

    // Where the entry of a data directory (its address, then its size) lies, when the optional
    // header holds one at that index.
    std::optional<std::size_t> dataDirectoryEntry(std::size_t index) const;

    // Where the byte that the loader maps at this relative virtual address lies in the file, when a
    // section's raw data holds it.
    std::optional<std::size_t> fileOffset(ByteRange file, quint32 address) const;
};

// Reads the DOS header and the PE headers. On failure, says why.
std::optional<PeHeaders> readPeHeaders(ByteRange file, QString *reason);
