/*
 * Finds and checks a PE file's Authenticode certificate table and returns the offsets that the
 * image digest skips or stops at, with the SignedData bytes. readPeSignatureLayout reads the
 * headers and takes the security directory entry. It then demands a single revision-2
 * WIN_CERTIFICATE of PKCS SignedData type that fills the table up to alignment padding, with the
 * table ending exactly at the end of the file.
 */
#include "PeSignatureLayout.h"

#include "base/Failure.h"

#include "PeHeaders.h"

namespace {

constexpr std::size_t checkSumOffset = 64; // within the optional header, for both magics
constexpr std::size_t securityDirectoryIndex = 4;
constexpr std::size_t winCertificateHeaderSize = 8;
constexpr quint16 winCertRevision2 = 0x0200;
constexpr quint16 winCertTypePkcsSignedData = 0x0002;

std::optional<PeSignatureLayout> fail(QString *reason, const QString &why)
{
    failBecause(reason, why);
    return std::nullopt;
}

} // namespace

std::optional<PeSignatureLayout> readPeSignatureLayout(ByteRange file, QString *reason)
{
    const std::optional<PeHeaders> headers = readPeHeaders(file, reason);
    if (!headers)
        return std::nullopt;
    const std::optional<std::size_t> securityEntry =
        headers->dataDirectoryEntry(securityDirectoryIndex);
    if (!securityEntry)
        return fail(reason, QStringLiteral("the file has no security directory"));
    // This entry holds a file offset, not a relative virtual address, so no section lookup is
    // needed.
    const std::optional<quint32> tableOffset = file.readUInt32(*securityEntry);
    const std::optional<quint32> tableSize = file.readUInt32(*securityEntry + 4);
    if (!tableOffset || !tableSize)
        return fail(reason, QStringLiteral("the PE headers are truncated"));
    // Only both fields zero mean unsigned. A zero offset with a nonzero size goes on to the
    // overlap check below.
    if (*tableOffset == 0 && *tableSize == 0)
        return fail(reason, QStringLiteral("the file is not signed"));

    // The table must start after the security entry, so the ranges the digest skips all lie before
    // the offset where it stops. For example, an entry at 0x98 requires an offset of at least
    // 0xA0.
    if (*tableOffset < *securityEntry + PeHeaders::dataDirectoryEntrySize)
        return fail(reason, QStringLiteral("the certificate table overlaps the PE headers"));
    const std::optional<ByteRange> table = file.slice(*tableOffset, *tableSize);
    if (!table)
        return fail(reason,
                    QStringLiteral("the certificate table lies beyond the end of the file"));
    // Nothing may follow the table, since the digest covers only the bytes before it.
    if (*tableSize != file.size() - *tableOffset)
        return fail(reason, QStringLiteral("data follows the certificate table"));

    const std::optional<quint32> certificateLength = table->readUInt32(0);
    const std::optional<quint16> revision = table->readUInt16(4);
    const std::optional<quint16> type = table->readUInt16(6);
    // The length counts the 8-byte header, so it must cover at least that and stay within the
    // table.
    if (!certificateLength || !revision || !type || *certificateLength < winCertificateHeaderSize
        || *certificateLength > table->size())
        return fail(reason, QStringLiteral("the WIN_CERTIFICATE length does not fit its table"));
    // The slice always exists after the length check, and only up to seven zero bytes may follow.
    if (!table->slice(*certificateLength, table->size() - *certificateLength)->isPadding())
        return fail(reason,
                    QStringLiteral("bytes follow the WIN_CERTIFICATE in the certificate table"));
    if (*revision != winCertRevision2)
        return fail(reason,
                    QStringLiteral("unknown WIN_CERTIFICATE revision 0x%1")
                        .arg(*revision, 4, 16, QLatin1Char('0')));
    if (*type != winCertTypePkcsSignedData)
        return fail(
            reason,
            QStringLiteral("the WIN_CERTIFICATE type %1 is not PKCS #7 SignedData").arg(*type));

    PeSignatureLayout layout;
    layout.checkSumOffset = headers->optionalHeader + checkSumOffset;
    layout.securityEntryOffset = *securityEntry;
    layout.certificateTableOffset = *tableOffset;
    // This slice cannot fail after the checks above. It drops the WIN_CERTIFICATE header and keeps
    // the PKCS #7 bytes for AuthenticodeSignedData::read.
    layout.signedData =
        *table->slice(winCertificateHeaderSize, *certificateLength - winCertificateHeaderSize);
    return layout;
}
