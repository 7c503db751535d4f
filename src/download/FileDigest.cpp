/*
 * Computes SHA-256 through OpenSSL's EVP interface, reading the device in 64 KiB blocks. Any
 * OpenSSL or read failure returns a null string.
 */
#include "FileDigest.h"

#include <QByteArray>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr qint64 readSize = 64 * 1024;

// With this deleter, the context is freed on every return, the early ones included.
struct DigestContextDeleter
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

} // namespace

QString sha256OfFile(QIODevice &file)
{
    const DigestContext context(EVP_MD_CTX_new());
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr))
        return QString();

    QByteArray buffer(int(readSize), Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), readSize);
        if (read < 0)
            return QString();
        // A read of 0 bytes marks the end of the device and ends the loop.
        if (read == 0)
            break;
        if (!EVP_DigestUpdate(context.get(), buffer.constData(), size_t(read)))
            return QString();
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_DigestFinal_ex(context.get(), digest, &length))
        return QString();
    // fromRawData wraps the stack array without copying it; the array lives until toHex has made
    // its own copy.
    return QString::fromLatin1(
        QByteArray::fromRawData(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

QString sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return sha256OfFile(file);
}
