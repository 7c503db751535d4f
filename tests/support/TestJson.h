#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// JSON written with single quotes, so that documents read well inside C++ strings.
inline QByteArray json(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

// The SHA-256 of bytes as a catalogue names an archive's. A catalogue entry needs a well-formed
// one to be installable, also where the test never downloads the archive.
inline QString sha256Text(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
