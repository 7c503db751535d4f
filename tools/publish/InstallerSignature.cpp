/*
 * Reads a PEM private key, checks that it is Ed25519, and signs the whole bytes of a file with it,
 * returning the signature in base64. readWhole loads each file into memory and refuses a failed
 * open or read. fail adds OpenSSL's oldest queued error reason to the message. The signing is
 * one-shot: a first EVP_DigestSign call with no buffer asks for the length, and a second call
 * writes the signature.
 */
#include "InstallerSignature.h"

#include "PublishError.h"
#include "base/crypto/OpenSslHandles.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/pem.h>

namespace {

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PublishError(path + QStringLiteral(": ") + file.errorString());
    const QByteArray content = file.readAll();
    // readAll gives back whatever it managed to read, so the error is checked afterwards;
    // otherwise a short read would be signed as though it were the whole file.
    if (file.error() != QFileDevice::NoError)
        throw PublishError(path + QStringLiteral(": ") + file.errorString());
    return content;
}

[[noreturn]] void fail(const QString &what)
{
    // ERR_error_string_n cuts a long reason to fit the buffer and always ends it with a
    // terminator.
    char reason[256];
    ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
    throw PublishError(what + QStringLiteral(" (") + QString::fromLatin1(reason)
                       + QLatin1Char(')'));
}

} // namespace

QString installerSignature(const QString &filePath, const QString &privateKeyPath)
{
    const QByteArray pem = readWhole(privateKeyPath);
    const BioHandle bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    if (!bio)
        fail(QStringLiteral("out of memory"));
    const KeyHandle key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        fail(privateKeyPath + QStringLiteral(": no private key in PEM form"));
    if (EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        throw PublishError(privateKeyPath + QStringLiteral(": not an Ed25519 key"));

    const QByteArray content = readWhole(filePath);
    // The digest argument is null because Ed25519 signs the message itself rather than a digest of
    // it.
    const DigestContextHandle context(EVP_MD_CTX_new());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        fail(privateKeyPath + QStringLiteral(": cannot sign with this key"));
    const auto data = reinterpret_cast<const unsigned char *>(content.constData());
    size_t length = 0;
    if (EVP_DigestSign(context.get(), nullptr, &length, data, size_t(content.size())) != 1)
        fail(filePath + QStringLiteral(": cannot be signed"));
    QByteArray signature(int(length), Qt::Uninitialized);
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                       data, size_t(content.size()))
        != 1)
        fail(filePath + QStringLiteral(": cannot be signed"));
    // The second call may report a smaller length than the first; for Ed25519 it is 64 bytes,
    // which base64 turns into 88 characters (22 groups of 4).
    signature.truncate(int(length));
    return QString::fromLatin1(signature.toBase64());
}
