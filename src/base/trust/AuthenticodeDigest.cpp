/*
 * Hashes a PE file the way Authenticode does. It feeds every byte from the start up to the
 * certificate table into one OpenSSL digest context, stepping over the CheckSum and the security
 * entry that the layout locates. It returns the digest, or an empty array when any OpenSSL step
 * fails.
 */
#include "AuthenticodeDigest.h"

#include "base/crypto/OpenSslHandles.h"

QByteArray authenticodeImageDigest(ByteRange file, const PeSignatureLayout &layout,
                                   const EVP_MD *algorithm)
{
    const std::size_t skipped[][2] = {{layout.checkSumOffset, 4}, {layout.securityEntryOffset, 8}};
    DigestContextHandle context(EVP_MD_CTX_new());
    if (!context || !EVP_DigestInit_ex(context.get(), algorithm, nullptr))
        return QByteArray();
    std::size_t position = 0;
    // Each round hashes up to the next skipped field and then moves past it, so the skips must
    // come in ascending file order, checksum first.
    for (const auto &[offset, count] : skipped) {
        if (!EVP_DigestUpdate(context.get(), file.data() + position, offset - position))
            return QByteArray();
        position = offset + count;
    }
    if (!EVP_DigestUpdate(context.get(), file.data() + position,
                          layout.certificateTableOffset - position))
        return QByteArray();

    QByteArray digest(EVP_MD_size(algorithm), Qt::Uninitialized);
    if (!EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char *>(digest.data()),
                            nullptr))
        return QByteArray();
    return digest;
}
