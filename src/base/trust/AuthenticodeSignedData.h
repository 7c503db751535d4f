#pragma once

#include "ByteRange.h"
#include "base/crypto/OpenSslHandles.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The PKCS #7 SignedData of an Authenticode signature, read with OpenSSL. Each step says why
// it failed through its reason argument.
class AuthenticodeSignedData
{
public:
    // The DER SignedData, followed by nothing but alignment padding, over SpcIndirectDataContent.
    static std::optional<AuthenticodeSignedData> read(ByteRange bytes, QString *reason);

    // The DER bytes of the carried certificate whose issuer and serial number are those of the
    // first signer; empty when there is none.
    QByteArray firstSignerCertificate(QString *reason) const;

    // The digest algorithm and the image digest that the signature vouches for. Only SHA-256,
    // SHA-384 and SHA-512 are accepted, in the signed message as in the signer information.
    struct ImageDigest
    {
        const EVP_MD *algorithm;
        QByteArray value;
    };
    std::optional<ImageDigest> signedImageDigest(QString *reason) const;

    // Checks the signature over SpcIndirectDataContent with the given certificate as the only
    // signer. Validity dates and chains play no part.
    bool isSignedBy(const QByteArray &certificate, QString *reason) const;

private:
    AuthenticodeSignedData(Pkcs7Handle signedData, ByteRange content, ByteRange contentValue);

    Pkcs7Handle message;
    // SpcIndirectDataContent whole, and its value without the SEQUENCE header: the bytes that
    // the signer's message digest covers.
    ByteRange content;
    ByteRange contentValue;
};
