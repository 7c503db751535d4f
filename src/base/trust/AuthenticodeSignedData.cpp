/*
 * Parses the PKCS #7 SignedData of an Authenticode signature with OpenSSL and answers the
 * questions a trust check asks of it. read is the only way to build an object: it decodes the DER,
 * demands SignedData over SpcIndirectDataContent with accepted digest algorithms only, and keeps
 * that content both whole and without its SEQUENCE header. The other methods work from that stored
 * state: firstSignerCertificate finds the first signer's carried certificate, signedImageDigest
 * parses the digest out of the whole content, and isSignedBy runs PKCS7_verify over the
 * header-less value. Failures go to reason through failBecause, and many paths empty OpenSSL's
 * error queue into the message.
 */
#include "AuthenticodeSignedData.h"

#include "base/Failure.h"

#include <QStringList>

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/objects.h>

namespace {

// Compared with the inner content type as objectText renders it in numeric, dotted form.
const char spcIndirectDataObjectId[] = "1.3.6.1.4.1.311.2.1.4";

// Pops every queued OpenSSL error, so none lingers into a later failure message, and joins their
// texts with semicolons. An empty queue gives a fixed phrase, so a message never ends in a bare
// colon.
QString takeOpenSslErrors()
{
    QStringList texts;
    while (const unsigned long error = ERR_get_error()) {
        char text[256];
        ERR_error_string_n(error, text, sizeof text);
        texts << QString::fromLatin1(text);
    }
    return texts.isEmpty() ? QStringLiteral("no reason given") : texts.join(QStringLiteral("; "));
}

// With numeric set this writes the dotted OID; otherwise it writes OpenSSL's registered name when
// one exists. A length of zero or less yields an empty string.
QString objectText(const ASN1_OBJECT *object, bool numeric)
{
    char text[128];
    const int length = OBJ_obj2txt(text, sizeof text, object, numeric ? 1 : 0);
    if (length <= 0)
        return QString();
    // OBJ_obj2txt reports the full length even when it truncates, so the length is clamped to the
    // buffer less its NUL.
    return QString::fromLatin1(text, qMin<int>(length, sizeof text - 1));
}

// MD5 and SHA-1 are refused: collisions are within reach for both.
const EVP_MD *acceptedDigest(const X509_ALGOR *algorithm)
{
    const ASN1_OBJECT *object = nullptr;
    X509_ALGOR_get0(&object, nullptr, nullptr, algorithm);
    // Anything but the three SHA-2 sizes gives null, and every caller treats null as refusal.
    switch (OBJ_obj2nid(object)) {
    case NID_sha256:
        return EVP_sha256();
    case NID_sha384:
        return EVP_sha384();
    case NID_sha512:
        return EVP_sha512();
    default:
        return nullptr;
    }
}

// Uses the readable name rather than the numeric one, so the message names the algorithm when
// OpenSSL knows it.
QString refusedDigestReason(const X509_ALGOR *algorithm)
{
    const ASN1_OBJECT *object = nullptr;
    X509_ALGOR_get0(&object, nullptr, nullptr, algorithm);
    return QStringLiteral("the digest algorithm %1 is refused").arg(objectText(object, false));
}

// Every digest algorithm that PKCS7_verify would set up must be one we accept; OpenSSL 3.0 also
// leaks when it meets one it does not know.
bool digestAlgorithmsAccepted(PKCS7 *message, QString *reason)
{
    // First pass: the digest-algorithm set of SignedData itself. One refused entry fails the whole
    // message.
    const STACK_OF(X509_ALGOR) *messageAlgorithms = message->d.sign->md_algs;
    for (int i = 0; i < sk_X509_ALGOR_num(messageAlgorithms); ++i) {
        const X509_ALGOR *algorithm = sk_X509_ALGOR_value(messageAlgorithms, i);
        if (!acceptedDigest(algorithm))
            return failBecause(reason, refusedDigestReason(algorithm));
    }
    // Second pass: each signer's own digest algorithm, which is stored apart from the set above. A
    // signer that names none is refused as well.
    STACK_OF(PKCS7_SIGNER_INFO) *signers = PKCS7_get_signer_info(message);
    for (int i = 0; i < sk_PKCS7_SIGNER_INFO_num(signers); ++i) {
        X509_ALGOR *algorithm = nullptr;
        PKCS7_SIGNER_INFO_get0_algs(sk_PKCS7_SIGNER_INFO_value(signers, i), nullptr, &algorithm,
                                    nullptr);
        if (!algorithm || !acceptedDigest(algorithm))
            return failBecause(reason,
                               algorithm ? refusedDigestReason(algorithm)
                                         : QStringLiteral("a signer names no digest algorithm"));
    }
    // Empty lists pass here; a message without signers fails later in firstSignerCertificate.
    return true;
}

// The value of a DER SEQUENCE without its header, when the bytes are exactly one SEQUENCE.
std::optional<ByteRange> sequenceValue(ByteRange sequence)
{
    const unsigned char *value = sequence.data();
    long length = 0;
    int tag = 0;
    int tagClass = 0;
    // ASN1_get_object moves value past the header and reports the declared length. The return
    // carries the constructed bit together with an error bit, so comparing it whole also rejects a
    // parse error.
    const int kind = ASN1_get_object(&value, &length, &tag, &tagClass, long(sequence.size()));
    if (kind != V_ASN1_CONSTRUCTED || tag != V_ASN1_SEQUENCE || tagClass != V_ASN1_UNIVERSAL)
        return std::nullopt;
    // Rejects both trailing bytes and a length that runs past the end, so the slice below always
    // exists. For example, 30 03 followed by three bytes gives a 2-byte header and length 3 out of
    // 5 bytes, and is accepted.
    const std::size_t headerSize = std::size_t(value - sequence.data());
    if (std::size_t(length) != sequence.size() - headerSize)
        return std::nullopt;
    return sequence.slice(headerSize, std::size_t(length));
}

} // namespace

// Only read calls this, after every check has passed. Both ranges point into data held by the
// PKCS7 object in message, so they stay valid only as long as message holds it.
AuthenticodeSignedData::AuthenticodeSignedData(Pkcs7Handle signedData, ByteRange content,
                                               ByteRange contentValue)
    : message(std::move(signedData)), content(content), contentValue(contentValue)
{
}

std::optional<AuthenticodeSignedData> AuthenticodeSignedData::read(ByteRange bytes, QString *reason)
{
    const unsigned char *end = bytes.data();
    // d2i_PKCS7 advances end past the bytes it consumed; the next check uses end to find what
    // follows.
    Pkcs7Handle message(d2i_PKCS7(nullptr, &end, long(bytes.size())));
    if (!message) {
        failBecause(reason,
                    QStringLiteral("the signature is not PKCS #7: %1").arg(takeOpenSslErrors()));
        return std::nullopt;
    }
    const std::size_t used = std::size_t(end - bytes.data());
    // Only alignment padding may follow the DER. used never exceeds the input size, so the slice
    // is always present.
    if (!bytes.slice(used, bytes.size() - used)->isPadding()) {
        failBecause(reason, QStringLiteral("bytes follow the PKCS #7 data in the WIN_CERTIFICATE"));
        return std::nullopt;
    }
    // d.sign is checked before it is dereferenced here and in later methods.
    if (!PKCS7_type_is_signed(message.get()) || !message->d.sign) {
        failBecause(reason, QStringLiteral("the signature is not PKCS #7 SignedData"));
        return std::nullopt;
    }

    const PKCS7 *inner = message->d.sign->contents;
    // The inner content must carry the SpcIndirectDataContent type and be held by OpenSSL as an
    // unparsed SEQUENCE in d.other.
    if (!inner || !inner->type || objectText(inner->type, true) != spcIndirectDataObjectId
        || !inner->d.other || inner->d.other->type != V_ASN1_SEQUENCE) {
        failBecause(reason, QStringLiteral("the signed content is not SpcIndirectDataContent"));
        return std::nullopt;
    }
    // value.sequence holds the complete DER of that SEQUENCE, header included, which
    // signedImageDigest parses later.
    const ASN1_STRING *encoded = inner->d.other->value.sequence;
    const ByteRange content(ASN1_STRING_get0_data(encoded),
                            std::size_t(ASN1_STRING_length(encoded)));
    // The header-less value is kept for isSignedBy.
    const std::optional<ByteRange> contentValue = sequenceValue(content);
    if (!contentValue) {
        // Discards whatever the failed parse queued, so a later message does not pick it up.
        takeOpenSslErrors();
        failBecause(reason, QStringLiteral("the SpcIndirectDataContent is not one DER SEQUENCE"));
        return std::nullopt;
    }
    // Checked here, before isSignedBy can call PKCS7_verify, which would set up whatever digests
    // the message names.
    if (!digestAlgorithmsAccepted(message.get(), reason))
        return std::nullopt;
    return AuthenticodeSignedData(std::move(message), content, *contentValue);
}

// Looks up the first signer's issuer and serial among the certificates the message carries and
// returns that certificate's DER. Signers after the first are not consulted.
QByteArray AuthenticodeSignedData::firstSignerCertificate(QString *reason) const
{
    STACK_OF(PKCS7_SIGNER_INFO) *signers = PKCS7_get_signer_info(message.get());
    if (sk_PKCS7_SIGNER_INFO_num(signers) <= 0) {
        failBecause(reason, QStringLiteral("the signature has no signer"));
        return QByteArray();
    }
    const PKCS7_ISSUER_AND_SERIAL *signer =
        sk_PKCS7_SIGNER_INFO_value(signers, 0)->issuer_and_serial;
    // A message with no certificate list is treated like one with no match.
    X509 *certificate = message->d.sign->cert
        ? X509_find_by_issuer_and_serial(message->d.sign->cert, signer->issuer, signer->serial)
        : nullptr;
    if (!certificate) {
        failBecause(reason,
                    QStringLiteral("the signature does not carry its first signer's certificate"));
        return QByteArray();
    }
    // The first call only sizes the encoding; the second writes into the buffer and advances out.
    const int length = i2d_X509(certificate, nullptr);
    if (length <= 0) {
        failBecause(reason,
                    QStringLiteral("the signer's certificate cannot be encoded: %1")
                        .arg(takeOpenSslErrors()));
        return QByteArray();
    }
    QByteArray encoded(length, Qt::Uninitialized);
    unsigned char *out = reinterpret_cast<unsigned char *>(encoded.data());
    i2d_X509(certificate, &out);
    return encoded;
}

std::optional<AuthenticodeSignedData::ImageDigest>
AuthenticodeSignedData::signedImageDigest(QString *reason) const
{
    // SpcIndirectDataContent ::= SEQUENCE { data SpcAttributeTypeAndOptionalValue,
    //                                       messageDigest DigestInfo }
    const unsigned char *end = content.data();
    // Generic ASN.1 parsing of the whole content: it needs exactly two fields, no trailing bytes,
    // and a SEQUENCE as the second field, which is then decoded as a DigestInfo.
    const TypeSequenceHandle fields(d2i_ASN1_SEQUENCE_ANY(nullptr, &end, long(content.size())));
    if (!fields || end != content.data() + content.size() || sk_ASN1_TYPE_num(fields.get()) != 2
        || sk_ASN1_TYPE_value(fields.get(), 1)->type != V_ASN1_SEQUENCE) {
        takeOpenSslErrors();
        failBecause(reason, QStringLiteral("the SpcIndirectDataContent cannot be read"));
        return std::nullopt;
    }
    // The second field's value.sequence holds the full DER of the DigestInfo, header included, in
    // the form d2i_X509_SIG reads.
    const ASN1_STRING *digestInfo = sk_ASN1_TYPE_value(fields.get(), 1)->value.sequence;
    const unsigned char *digestInfoEnd = ASN1_STRING_get0_data(digestInfo);
    const X509SigHandle digest(
        d2i_X509_SIG(nullptr, &digestInfoEnd, long(ASN1_STRING_length(digestInfo))));
    // Trailing bytes inside the DigestInfo are refused, as they are for the outer SEQUENCE.
    if (!digest
        || digestInfoEnd != ASN1_STRING_get0_data(digestInfo) + ASN1_STRING_length(digestInfo)) {
        takeOpenSslErrors();
        failBecause(reason, QStringLiteral("the signed image digest cannot be read"));
        return std::nullopt;
    }

    const X509_ALGOR *algorithm = nullptr;
    const ASN1_OCTET_STRING *value = nullptr;
    X509_SIG_get0(digest.get(), &algorithm, &value);
    // This algorithm is checked on its own, since the message-level checks in read do not cover
    // the DigestInfo inside the content.
    const EVP_MD *accepted = acceptedDigest(algorithm);
    if (!accepted) {
        failBecause(reason, refusedDigestReason(algorithm));
        return std::nullopt;
    }
    // A value of any other length cannot equal a computed image digest; SHA-256, for example,
    // needs exactly 32 bytes.
    if (ASN1_STRING_length(value) != EVP_MD_size(accepted)) {
        failBecause(reason, QStringLiteral("the signed image digest has the wrong length"));
        return std::nullopt;
    }
    // The QByteArray copies the bytes, so the result outlives the X509_SIG that digest frees at
    // scope end.
    return ImageDigest {accepted,
                        QByteArray(reinterpret_cast<const char *>(ASN1_STRING_get0_data(value)),
                                   ASN1_STRING_length(value))};
}

// The pinned certificate is the only candidate signer. PKCS7_NOINTERN keeps OpenSSL from using
// certificates carried in the message, PKCS7_NOVERIFY skips chain checks, and PKCS7_BINARY passes
// the content bytes unchanged.
bool AuthenticodeSignedData::isSignedBy(const QByteArray &certificate, QString *reason) const
{
    const unsigned char *certificateBytes =
        reinterpret_cast<const unsigned char *>(certificate.constData());
    const X509Handle signer(d2i_X509(nullptr, &certificateBytes, certificate.size()));
    const X509StackHandle signers(sk_X509_new_null());
    // An unreadable certificate, a failed allocation and a failed push all give the same message.
    if (!signer || !signers || !sk_X509_push(signers.get(), signer.get()))
        return failBecause(
            reason,
            QStringLiteral("the pinned certificate cannot be read: %1").arg(takeOpenSslErrors()));
    // The header-less content value is given as detached content: the bytes that PKCS7_verify
    // checks the signature over. BIO_new_mem_buf reads the buffer in place, so contentValue must
    // stay valid during the call.
    const BioHandle signedContent(BIO_new_mem_buf(contentValue.data(), int(contentValue.size())));
    if (!signedContent)
        return failBecause(reason, QStringLiteral("out of memory: %1").arg(takeOpenSslErrors()));
    // Only a return of exactly 1 counts as verified.
    if (PKCS7_verify(message.get(), signers.get(), nullptr, signedContent.get(), nullptr,
                     PKCS7_NOVERIFY | PKCS7_NOINTERN | PKCS7_BINARY)
        != 1)
        return failBecause(
            reason,
            QStringLiteral("the signature does not verify with the pinned certificate: %1")
                .arg(takeOpenSslErrors()));
    return true;
}
