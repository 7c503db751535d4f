#include "SignerCertificateCheck.h"

#include "base/Failure.h"

#include "PatcherImageTrust.h"

#include <QDebug>
#include <QFile>

#include <limits>

namespace {

bool isTrustedFile(const QString &filePath, const QByteArray &pinned, QString *reason)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return failBecause(reason, file.errorString());
    const qint64 size = file.size();
    if (size == 0)
        return isTrustedPatcherImage(ByteRange(), pinned, reason);
    if (quint64(size) > std::numeric_limits<std::size_t>::max())
        return failBecause(reason, QStringLiteral("the file is too large"));
    // Mapped rather than read: a crafted file may be larger than memory allows.
    const uchar *bytes = file.map(0, size);
    if (!bytes)
        return failBecause(reason, file.errorString());
    return isTrustedPatcherImage(ByteRange(bytes, std::size_t(size)), pinned, reason);
}

} // namespace

bool verifySignerCertificate(const QString &certificateResourcePath, const QString &filePath)
{
    QFile resource(certificateResourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pinned = resource.readAll();
    resource.close();

    QString failure;
    const bool trusted = isTrustedFile(filePath, pinned, &failure);
    if (trusted)
        qDebug().noquote() << "Patcher" << filePath << "is signed by the pinned certificate";
    else
        qDebug().noquote() << "Patcher" << filePath << "is not trusted:" << failure;
    return trusted;
}
