#pragma once

#include "FreeWith.h"

#include <QString>

#include <openssl/evp.h>

#include <memory>

// SHA-256 over data given in pieces, as lowercase hexadecimal text.
class Sha256
{
public:
    Sha256();

    void addData(const void *data, size_t size);
    QString hexDigest();

private:
    std::unique_ptr<EVP_MD_CTX, FreeWith<EVP_MD_CTX_free>> context;
};

// Throws PublishError when the file cannot be read.
QString fileSha256(const QString &path);
