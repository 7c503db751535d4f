#include "Sha256.h"

#include "PublishError.h"

#include <QFile>

Sha256::Sha256() : context(EVP_MD_CTX_new())
{
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw PublishError(QStringLiteral("SHA-256 is not available from OpenSSL"));
}

void Sha256::addData(const void *data, size_t size)
{
    if (EVP_DigestUpdate(context.get(), data, size) != 1)
        throw PublishError(QStringLiteral("SHA-256 failed"));
}

QString Sha256::hexDigest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        throw PublishError(QStringLiteral("SHA-256 failed"));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), length).toHex());
}

QString fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PublishError(path + QStringLiteral(": ") + file.errorString());
    Sha256 sha256;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 count;
    while ((count = file.read(buffer.data(), buffer.size())) > 0)
        sha256.addData(buffer.constData(), size_t(count));
    if (count < 0)
        throw PublishError(path + QStringLiteral(": ") + file.errorString());
    return sha256.hexDigest();
}
