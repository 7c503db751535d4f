/*
 * Decides whether a patcher library on disk may be trusted. It reads the whole file into memory,
 * up to 64 MiB, and hands those bytes with the pinned certificate to isTrustedPatcherImage. It
 * logs the verdict and, on success, hands back the very bytes that were checked, so the caller
 * loads what was verified.
 */
#include "SignerCertificateCheck.h"

#include "base/Failure.h"

#include "PatcherImageTrust.h"

#include <QDebug>
#include <QFile>

namespace {

// A patcher is a small library: a larger file is refused before it is read into memory.
constexpr qint64 largestLibrary = 64 * 1024 * 1024;

bool readLibrary(const QString &filePath, QByteArray *bytes, QString *reason)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return failBecause(reason, file.errorString());
    const qint64 size = file.size();
    if (size > largestLibrary)
        return failBecause(reason, QStringLiteral("the file is larger than 64 MiB"));
    *bytes = file.read(size);
    // A short read, such as a file that shrank after size() was taken, leaves fewer bytes than
    // expected and is refused rather than checked in part.
    if (bytes->size() != size)
        return failBecause(
            reason, QStringLiteral("the file cannot be read whole: %1").arg(file.errorString()));
    return true;
}

bool isTrustedFile(const QString &filePath, const QByteArray &pinned, QByteArray *bytes,
                   QString *reason)
{
    // The && stops at the first failure, so reason holds either the read error or the trust
    // verdict.
    return readLibrary(filePath, bytes, reason)
        && isTrustedPatcherImage(ByteRange(*bytes), pinned, reason);
}

} // namespace

bool verifySignerCertificate(const QString &certificateResourcePath, const QString &filePath,
                             QByteArray *verifiedBytes)
{
    // When the resource cannot be opened, false is returned before anything is logged.
    QFile resource(certificateResourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pinned = resource.readAll();
    resource.close();

    QString failure;
    QByteArray bytes;
    const bool trusted = isTrustedFile(filePath, pinned, &bytes, &failure);
    if (trusted)
        qDebug().noquote() << "Patcher" << filePath << "is signed by the pinned certificate";
    else
        qDebug().noquote() << "Patcher" << filePath << "is not trusted:" << failure;
    if (trusted && verifiedBytes)
        *verifiedBytes = bytes;
    return trusted;
}
