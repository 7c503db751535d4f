#pragma once

#include <QByteArray>
#include <QtEndian>

// Writing the fields of a PE image in place, for tests that build or damage one.
inline void setUInt32(QByteArray &bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

inline void setUInt16(QByteArray &bytes, int offset, quint16 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

inline QByteArray withUInt32(QByteArray bytes, int offset, quint32 value)
{
    setUInt32(bytes, offset, value);
    return bytes;
}

inline QByteArray withUInt16(QByteArray bytes, int offset, quint16 value)
{
    setUInt16(bytes, offset, value);
    return bytes;
}
