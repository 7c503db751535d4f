// Feeds arbitrary text to the reader of Steam's key-value files, then walks what it gave back as
// the Steam lookups do.
#include "base/steam/KeyValues.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

// A block has entries and no value, a value no entries, and every key is found again: anything
// else is the reader's fault.
void walk(const KeyValues &block)
{
    for (const KeyValues &entry : block.entries) {
        if (entry.isBlock ? !entry.value.isEmpty() : !entry.entries.empty())
            std::abort();
        if (!block.find(entry.key))
            std::abort();
        walk(entry);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString error;
    const std::optional<KeyValues> parsed =
        parseKeyValues(QByteArray(reinterpret_cast<const char *>(data), int(size)), &error);
    if (parsed)
        walk(*parsed);
    else if (error.isEmpty())
        std::abort();
    return 0;
}
