#pragma once

#include "base/crypto/OpenSslHandles.h"

#include <QString>

class QIODevice;

// SHA-256 over data given in pieces. Once a step fails, the digest is null.
class Sha256
{
public:
    Sha256();

    void addData(const void *data, size_t size);
    // 64 lower-case hexadecimal characters, or null when a step failed.
    QString hexDigest();

private:
    DigestContextHandle context;
    bool failed = false;
};

// SHA-256 of the device from its current position to its end. Null when the device cannot be
// read.
QString sha256OfFile(QIODevice &file);

// SHA-256 of the whole file at path; null when it cannot be opened or read.
QString sha256OfFile(const QString &path);
