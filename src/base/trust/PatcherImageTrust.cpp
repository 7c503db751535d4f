#include "PatcherImageTrust.h"

#include "AuthenticodeDigest.h"
#include "AuthenticodeSignedData.h"
#include "PeSignatureLayout.h"

bool isTrustedPatcherImage(ByteRange file, const QByteArray &pinned, QString &failure)
{
    const std::optional<PeSignatureLayout> layout = readPeSignatureLayout(file, failure);
    if (!layout)
        return false;
    const std::optional<AuthenticodeSignedData> signedData =
        AuthenticodeSignedData::read(layout->signedData, failure);
    if (!signedData)
        return false;
    const QByteArray signerCertificate = signedData->firstSignerCertificate(failure);
    if (signerCertificate.isEmpty())
        return false;
    if (signerCertificate != pinned) {
        failure = QStringLiteral("the signer's certificate is not the pinned certificate");
        return false;
    }
    // The pinned certificate travels in every genuine signature: anyone can copy such a block
    // onto another file. Only the signature and the image digest tie it to this file.
    if (!signedData->isSignedBy(pinned, failure))
        return false;
    const std::optional<AuthenticodeSignedData::ImageDigest> signedDigest =
        signedData->signedImageDigest(failure);
    if (!signedDigest)
        return false;
    if (authenticodeImageDigest(file, *layout, signedDigest->algorithm) != signedDigest->value) {
        failure = QStringLiteral("the image digest does not match the file");
        return false;
    }
    return true;
}
