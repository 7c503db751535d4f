/*
 * Locates the PE header structures inside an unchecked byte view and translates relative virtual
 * addresses into file offsets. readPeHeaders follows the DOS header's pointer to the PE signature,
 * reads the COFF fields and the optional header's magic, and records offsets only.
 * dataDirectoryEntry and fileOffset then work from those offsets. fileOffset rereads the section
 * headers on every call, so it must be given the same file that readPeHeaders read.
 */
#include "PeHeaders.h"

#include "base/Failure.h"

namespace {

constexpr quint16 dosMagic = 0x5A4D; // "MZ"
constexpr std::size_t peHeaderPointerOffset = 0x3C;
constexpr quint32 peSignature = 0x00004550; // "PE\0\0"
constexpr std::size_t coffHeaderSize = 20;
constexpr std::size_t numberOfSectionsOffset = 2; // within the COFF header
constexpr std::size_t sizeOfOptionalHeaderOffset = 16; // within the COFF header
constexpr quint16 pe32Magic = 0x10B;
constexpr quint16 pe32PlusMagic = 0x20B;
constexpr std::size_t sectionHeaderSize = 40;
constexpr std::size_t virtualAddressOffset = 12; // within a section header
constexpr std::size_t sizeOfRawDataOffset = 16;
constexpr std::size_t pointerToRawDataOffset = 20;

// Where the data-directory count and the first directory lie within the optional header; both
// differ between the 32-bit and 64-bit magics. In each shape the directories start right after the
// four-byte count.
struct OptionalHeaderShape
{
    std::size_t numberOfRvaAndSizesOffset;
    std::size_t dataDirectoryOffset;
};

std::optional<OptionalHeaderShape> optionalHeaderShape(quint16 magic)
{
    if (magic == pe32Magic)
        return OptionalHeaderShape {92, 96};
    if (magic == pe32PlusMagic)
        return OptionalHeaderShape {108, 112};
    return std::nullopt;
}

std::optional<PeHeaders> fail(QString *reason, const QString &why)
{
    failBecause(reason, why);
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> PeHeaders::dataDirectoryEntry(std::size_t index) const
{
    // The entry must fit within the optional header's declared size as well as the count. For
    // example, a PE32 header of 200 bytes holds entries ending at 96 plus 8 per index, so indices
    // from 13 up are dropped even if the count says 16.
    const std::size_t entry = dataDirectories + index * dataDirectoryEntrySize;
    if (index >= dataDirectoryCount
        || entry + dataDirectoryEntrySize > optionalHeader + optionalHeaderSize)
        return std::nullopt;
    return entry;
}

std::optional<std::size_t> PeHeaders::fileOffset(ByteRange file, quint32 address) const
{
    // Sections are scanned in order and the first whose raw data covers the address wins. A
    // section header past the end of the file fails the whole lookup, even if a later section
    // would match.
    for (std::size_t section = 0; section < sectionCount; ++section) {
        const std::size_t header = sectionTable + section * sectionHeaderSize;
        const std::optional<quint32> start = file.readUInt32(header + virtualAddressOffset);
        const std::optional<quint32> rawSize = file.readUInt32(header + sizeOfRawDataOffset);
        const std::optional<quint32> rawData = file.readUInt32(header + pointerToRawDataOffset);
        if (!start || !rawSize || !rawData)
            return std::nullopt;
        // Compared by subtraction, so a start plus a size cannot wrap. Only bytes backed by
        // SizeOfRawData get a file offset.
        if (address >= *start && address - *start < *rawSize) {
            // In 64 bits, where size_t may have 32: raw data past the end of the file maps nothing.
            const quint64 offset = quint64(*rawData) + (address - *start);
            if (offset >= file.size())
                return std::nullopt;
            return std::size_t(offset);
        }
    }
    return std::nullopt;
}

std::optional<PeHeaders> readPeHeaders(ByteRange file, QString *reason)
{
    // Each read yields nullopt past the end, and nullopt never equals the magic, so a short file
    // fails here instead of reading out of bounds.
    if (file.readUInt16(0) != dosMagic)
        return fail(reason, QStringLiteral("not a PE file: no MZ header"));
    const std::optional<quint32> peHeader = file.readUInt32(peHeaderPointerOffset);
    if (!peHeader || file.readUInt32(*peHeader) != peSignature)
        return fail(reason, QStringLiteral("not a PE file: no PE signature"));

    // The COFF header follows the four-byte signature.
    const std::size_t coffHeader = std::size_t(*peHeader) + 4;
    PeHeaders headers;
    headers.optionalHeader = coffHeader + coffHeaderSize;
    const std::optional<quint16> sectionCount =
        file.readUInt16(coffHeader + numberOfSectionsOffset);
    const std::optional<quint16> optionalHeaderSize =
        file.readUInt16(coffHeader + sizeOfOptionalHeaderOffset);
    const std::optional<quint16> magic = file.readUInt16(headers.optionalHeader);
    if (!sectionCount || !optionalHeaderSize || !magic)
        return fail(reason, QStringLiteral("the PE headers are truncated"));
    const std::optional<OptionalHeaderShape> shape = optionalHeaderShape(*magic);
    if (!shape)
        return fail(reason,
                    QStringLiteral("unknown optional header magic 0x%1").arg(*magic, 0, 16));
    // The count is taken as written; dataDirectoryEntry limits it to what the header size holds.
    const std::optional<quint32> directoryCount =
        file.readUInt32(headers.optionalHeader + shape->numberOfRvaAndSizesOffset);
    if (!directoryCount)
        return fail(reason, QStringLiteral("the PE headers are truncated"));

    headers.optionalHeaderSize = *optionalHeaderSize;
    headers.dataDirectories = headers.optionalHeader + shape->dataDirectoryOffset;
    headers.dataDirectoryCount = *directoryCount;
    // Section headers start at the optional header's declared size, not after the last directory.
    headers.sectionTable = headers.optionalHeader + *optionalHeaderSize;
    headers.sectionCount = *sectionCount;
    return headers;
}
