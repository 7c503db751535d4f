#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstddef>
#include <optional>

// A view of bytes that anyone may have crafted: every read is checked against its size.
class ByteRange
{
public:
    ByteRange() = default;
    ByteRange(const unsigned char *data, std::size_t size) : bytes(data), length(size) { }
    // A view of the array's bytes, valid while it is unchanged.
    explicit ByteRange(const QByteArray &array)
        : bytes(reinterpret_cast<const unsigned char *>(array.constData())),
          length(std::size_t(array.size()))
    {
    }

    const unsigned char *data() const { return bytes; }
    std::size_t size() const { return length; }

    std::optional<ByteRange> slice(std::size_t offset, std::size_t count) const
    {
        if (offset > length || count > length - offset)
            return std::nullopt;
        return ByteRange(bytes + offset, count);
    }

    std::optional<quint16> readUInt16(std::size_t offset) const
    {
        if (!slice(offset, 2))
            return std::nullopt;
        return qFromLittleEndian<quint16>(bytes + offset);
    }

    std::optional<quint32> readUInt32(std::size_t offset) const
    {
        if (!slice(offset, 4))
            return std::nullopt;
        return qFromLittleEndian<quint32>(bytes + offset);
    }

    // Alignment padding: fewer than eight bytes, all zero.
    bool isPadding() const
    {
        if (length >= 8)
            return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (bytes[i] != 0)
                return false;
        }
        return true;
    }

private:
    const unsigned char *bytes = nullptr;
    std::size_t length = 0;
};
