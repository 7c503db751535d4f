/*
 * Computes SHA-256 through OpenSSL's EVP digest interface, either from pieces the caller adds or
 * from a device read in 64 KiB chunks. A Sha256 keeps a failed flag: once initialization or an
 * update fails, later updates are skipped and the digest comes out null.
 */
#include "FileDigest.h"

#include <QByteArray>
#include <QFile>

namespace {

constexpr qint64 readSize = 64 * 1024;

} // namespace

Sha256::Sha256() : context(EVP_MD_CTX_new())
{
    failed = !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1;
}

void Sha256::addData(const void *data, size_t size)
{
    if (!failed)
        failed = EVP_DigestUpdate(context.get(), data, size) != 1;
}

QString Sha256::hexDigest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_DigestFinal_ex ends the context, so hexDigest belongs after the last addData and is
    // called once.
    if (failed || EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return QString();
    // SHA-256 yields 32 bytes, which toHex turns into 64 lower-case characters.
    return QString::fromLatin1(
        QByteArray::fromRawData(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

QString sha256OfFile(QIODevice &file)
{
    Sha256 sha256;
    QByteArray buffer(int(readSize), Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), readSize);
        // A read error drops the whole digest instead of returning the hash of a prefix.
        if (read < 0)
            return QString();
        if (read == 0)
            break;
        sha256.addData(buffer.constData(), size_t(read));
    }
    return sha256.hexDigest();
}

QString sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return sha256OfFile(file);
}
