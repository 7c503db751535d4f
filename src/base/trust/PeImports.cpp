/*
 * Collects the library names from a PE file's import and delay-load descriptor tables.
 * readImportedLibraries reads the headers and caps the section count. It then walks the import
 * table and afterwards the delay-load table, appending to one list; each walk steps through
 * descriptors by relative address until an all-zero one. Any unreadable descriptor or name fails
 * the whole result, and fixed caps on sections, entries and name length bound the work on any
 * input.
 */
#include "PeImports.h"

#include "base/Failure.h"

#include "PeHeaders.h"

#include <algorithm>
#include <cstring>

namespace {

// The Windows loader refuses more.
constexpr quint16 mostSections = 96;
// Far more than any library needs: it bounds the work on a crafted file.
constexpr std::size_t mostEntries = 4096;
// MAX_PATH, its NUL included.
constexpr std::size_t longestName = 260;
// Bit of the delay-load attributes word, which sits at descriptor offset 0.
constexpr quint32 delayAttributesRelative = 1;

// A table of descriptors, each naming one library through a relative virtual address.
struct DescriptorTable
{
    // Used only in failure messages.
    const char *name;
    std::size_t directoryIndex;
    // Bytes per descriptor, which is also the step from one entry to the next.
    std::size_t descriptorSize;
    // Offset within a descriptor of the name's relative virtual address.
    std::size_t nameField;
    // The delay-load descriptor's attributes, whose first bit says that its addresses are relative;
    // the old form, with absolute addresses, is not read.
    bool hasAttributes;
};

// Import descriptors are 20 bytes with the name address at 12. Delay-load descriptors are 32 bytes
// with it at 4, after the attributes word.
const DescriptorTable importTable {"import", 1, 20, 12, false};
const DescriptorTable delayLoadTable {"delay-load", 13, 32, 4, true};

bool isAllZero(ByteRange bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes.data()[i] != 0)
            return false;
    }
    return true;
}

// A name must end in a NUL within longestName bytes and before the end of the file, and must not
// be empty. Five letters followed by a NUL give a five-byte name; 260 bytes without a NUL give
// nullopt.
std::optional<QByteArray> readName(ByteRange file, const PeHeaders &headers, quint32 address)
{
    const std::optional<std::size_t> offset = headers.fileOffset(file, address);
    if (!offset || *offset >= file.size())
        return std::nullopt;
    // The subtraction cannot underflow after the check above.
    const std::size_t available = std::min(longestName, file.size() - *offset);
    const unsigned char *start = file.data() + *offset;
    const void *end = std::memchr(start, 0, available);
    if (!end || end == start)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char *>(start),
                      int(static_cast<const unsigned char *>(end) - start));
}

bool readTable(ByteRange file, const PeHeaders &headers, const DescriptorTable &table,
               QList<QByteArray> &names, QString *reason)
{
    // A header too short to hold this directory means no table, not a failure.
    const std::optional<std::size_t> entry = headers.dataDirectoryEntry(table.directoryIndex);
    if (!entry)
        return true;
    const std::optional<quint32> start = file.readUInt32(*entry);
    if (!start)
        return failBecause(reason, QStringLiteral("the PE headers are truncated"));
    // The directory's size plays no part: the loader reads up to the entry of zeros.
    if (*start == 0)
        return true;
    for (std::size_t index = 0; index < mostEntries; ++index) {
        // Computed in 64 bits so that a start near the top cannot wrap. An address beyond 32 bits
        // is treated like one outside every section.
        const quint64 address = quint64(*start) + quint64(index) * table.descriptorSize;
        const std::optional<std::size_t> offset =
            address <= 0xFFFFFFFFu ? headers.fileOffset(file, quint32(address)) : std::nullopt;
        const std::optional<ByteRange> descriptor =
            offset ? file.slice(*offset, table.descriptorSize) : std::nullopt;
        if (!descriptor)
            return failBecause(reason,
                               QStringLiteral("the %1 table lies outside the file's sections")
                                   .arg(QLatin1String(table.name)));
        // The all-zero descriptor ends the table; nothing after it is read.
        if (isAllZero(*descriptor))
            return true;
        // The descriptor slice holds descriptorSize bytes, so both readUInt32 results here always
        // hold a value.
        if (table.hasAttributes && !(*descriptor->readUInt32(0) & delayAttributesRelative))
            return failBecause(reason,
                               QStringLiteral("the delay-load table has entries of the old form"));
        const std::optional<QByteArray> name =
            readName(file, headers, *descriptor->readUInt32(table.nameField));
        if (!name)
            return failBecause(reason,
                               QStringLiteral("entry %1 of the %2 table names no library")
                                   .arg(index)
                                   .arg(QLatin1String(table.name)));
        names << *name;
    }
    // Reached only when mostEntries descriptors were read without finding the terminator.
    return failBecause(reason,
                       QStringLiteral("the %1 table has more than %2 entries")
                           .arg(QLatin1String(table.name))
                           .arg(mostEntries));
}

} // namespace

std::optional<QList<QByteArray>> readImportedLibraries(ByteRange file, QString *reason)
{
    const std::optional<PeHeaders> headers = readPeHeaders(file, reason);
    if (!headers)
        return std::nullopt;
    // fileOffset scans every section header on each lookup, so this cap and the entry cap together
    // bound the work on a crafted file.
    if (headers->sectionCount > mostSections) {
        failBecause(reason, QStringLiteral("the file has %1 sections").arg(headers->sectionCount));
        return std::nullopt;
    }
    QList<QByteArray> names;
    // Import names come first, then delay-load names. Duplicates, within a table or across both,
    // are kept.
    for (const DescriptorTable *table : {&importTable, &delayLoadTable}) {
        if (!readTable(file, *headers, *table, names, reason))
            return std::nullopt;
    }
    return names;
}
