#include "PatcherImageTrust.h"

#include "base/Failure.h"

#include "AuthenticodeDigest.h"
#include "AuthenticodeSignedData.h"
#include "PeSignatureLayout.h"

bool isTrustedPatcherImage(ByteRange file, const QByteArray &pinned, QString *reason)
{
    const std::optional<PeSignatureLayout> layout = readPeSignatureLayout(file, reason);
    if (!layout)
        return false;
    const std::optional<AuthenticodeSignedData> signedData =
        AuthenticodeSignedData::read(layout->signedData, reason);
    if (!signedData)
        return false;
    const QByteArray signerCertificate = signedData->firstSignerCertificate(reason);
    if (signerCertificate.isEmpty())
        return false;
    if (signerCertificate != pinned)
        return failBecause(
            reason, QStringLiteral("the signer's certificate is not the pinned certificate"));
    // The pinned certificate travels in every genuine signature: anyone can copy such a block
    // onto another file. Only the signature and the image digest tie it to this file.
    if (!signedData->isSignedBy(pinned, reason))
        return false;
    const std::optional<AuthenticodeSignedData::ImageDigest> signedDigest =
        signedData->signedImageDigest(reason);
    if (!signedDigest)
        return false;
    if (authenticodeImageDigest(file, *layout, signedDigest->algorithm) != signedDigest->value)
        return failBecause(reason, QStringLiteral("the image digest does not match the file"));
    return true;
}
