/*
 * Checks a detached signature over a whole installer file, loading the PEM public key through a
 * memory BIO and verifying with OpenSSL's one-shot EVP_DigestVerify. Every failure on the way,
 * from an unreadable file to a malformed key or signature, yields false, so a caller cannot tell a
 * bad signature from a missing file.
 */
#include "InstallerSignature.h"

#include "base/crypto/OpenSslHandles.h"

#include <QFile>

#include <openssl/pem.h>

namespace {

bool readWhole(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    // A failed read can still leave partial data in content, so the device's error is what
    // decides.
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool verifyInstallerSignature(const QString &filePath, const QString &signature,
                              const QString &publicKeyPath)
{
    QByteArray keyPem;
    if (!readWhole(publicKeyPath, &keyPem))
        return false;

    // Declared in reverse order of release: context, then key, then BIO.
    const BioHandle bio(BIO_new_mem_buf(keyPem.constData(), keyPem.size()));
    if (!bio)
        return false;
    const KeyHandle key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        return false;
    const DigestContextHandle context(EVP_MD_CTX_new());
    if (!context)
        return false;
    // No digest is named: Ed25519 hashes internally, and such keys need the one-shot
    // EVP_DigestVerify. That is why the whole installer is read into memory below.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;

    QByteArray installer;
    if (!readWhole(filePath, &installer))
        return false;

    // Qt's lenient decoder skips whatever is not in the alphabet.
    const QByteArray rawSignature = QByteArray::fromBase64(signature.toLatin1());
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char *>(rawSignature.constData()),
                            size_t(rawSignature.size()),
                            reinterpret_cast<const unsigned char *>(installer.constData()),
                            size_t(installer.size()))
        == 1;
}
