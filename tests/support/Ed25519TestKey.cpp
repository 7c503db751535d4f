/*
 * Holds an Ed25519 private key, either freshly generated or read from a PEM file. It uses that key
 * through OpenSSL to give the public key as PEM and to sign messages.
 */
#include "Ed25519TestKey.h"

#include <QFile>

#include <openssl/pem.h>

Ed25519TestKey::Ed25519TestKey() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) { }

Ed25519TestKey::Ed25519TestKey(const QString &privateKeyPemPath)
{
    QFile file(privateKeyPemPath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Missing key %s", qPrintable(privateKeyPemPath));
    const QByteArray pem = file.readAll();
    const BioHandle bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    key.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

QByteArray Ed25519TestKey::publicKeyPem() const
{
    const BioHandle bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PUBKEY(bio.get(), key.get());
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The PEM comes out of the memory BIO with line feeds, and each one becomes CR LF.
    return QByteArray(data, int(size)).replace("\n", "\r\n");
}

QByteArray Ed25519TestKey::sign(const QByteArray &message) const
{
    const DigestContextHandle context(EVP_MD_CTX_new());
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
    // An Ed25519 signature is 64 bytes, so the buffer is sized for it beforehand.
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                   reinterpret_cast<const unsigned char *>(message.constData()),
                   size_t(message.size()));
    return signature;
}
