#pragma once

#include <QString>

class QIODevice;

// SHA-256 of the device from its current position to its end, as 64 lower-case hexadecimal
// characters. Null when the device cannot be read.
QString sha256OfFile(QIODevice &file);

// SHA-256 of the whole file at path; null when it cannot be opened or read.
QString sha256OfFile(const QString &path);
