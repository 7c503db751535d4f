#include "PeSignatureLayout.h"

#include "base/Failure.h"

namespace {

constexpr quint16 dosMagic = 0x5A4D; // "MZ"
constexpr std::size_t peHeaderPointerOffset = 0x3C;
constexpr quint32 peSignature = 0x00004550; // "PE\0\0"
constexpr std::size_t coffHeaderSize = 20;
constexpr std::size_t sizeOfOptionalHeaderOffset = 16; // within the COFF header
constexpr quint16 pe32Magic = 0x10B;
constexpr quint16 pe32PlusMagic = 0x20B;
constexpr std::size_t checkSumOffset = 64; // within the optional header, for both magics
constexpr std::size_t securityDirectoryIndex = 4;
constexpr std::size_t dataDirectoryEntrySize = 8;
constexpr std::size_t winCertificateHeaderSize = 8;
constexpr quint16 winCertRevision2 = 0x0200;
constexpr quint16 winCertTypePkcsSignedData = 0x0002;

struct OptionalHeaderShape
{
    std::size_t numberOfRvaAndSizesOffset;
    std::size_t dataDirectoryOffset;
};

std::optional<OptionalHeaderShape> optionalHeaderShape(quint16 magic)
{
    if (magic == pe32Magic)
        return OptionalHeaderShape {92, 96};
    if (magic == pe32PlusMagic)
        return OptionalHeaderShape {108, 112};
    return std::nullopt;
}

std::optional<PeSignatureLayout> fail(QString *reason, const QString &why)
{
    failBecause(reason, why);
    return std::nullopt;
}

} // namespace

std::optional<PeSignatureLayout> readPeSignatureLayout(ByteRange file, QString *reason)
{
    if (file.readUInt16(0) != dosMagic)
        return fail(reason, QStringLiteral("not a PE file: no MZ header"));
    const std::optional<quint32> peHeader = file.readUInt32(peHeaderPointerOffset);
    if (!peHeader || file.readUInt32(*peHeader) != peSignature)
        return fail(reason, QStringLiteral("not a PE file: no PE signature"));

    const std::size_t coffHeader = std::size_t(*peHeader) + 4;
    const std::size_t optionalHeader = coffHeader + coffHeaderSize;
    const std::optional<quint16> optionalHeaderSize =
        file.readUInt16(coffHeader + sizeOfOptionalHeaderOffset);
    const std::optional<quint16> magic = file.readUInt16(optionalHeader);
    if (!optionalHeaderSize || !magic)
        return fail(reason, QStringLiteral("the PE headers are truncated"));
    const std::optional<OptionalHeaderShape> shape = optionalHeaderShape(*magic);
    if (!shape)
        return fail(reason,
                    QStringLiteral("unknown optional header magic 0x%1").arg(*magic, 0, 16));

    const std::size_t securityEntry = optionalHeader + shape->dataDirectoryOffset
        + securityDirectoryIndex * dataDirectoryEntrySize;
    const std::optional<quint32> directoryCount =
        file.readUInt32(optionalHeader + shape->numberOfRvaAndSizesOffset);
    const std::optional<quint32> tableOffset = file.readUInt32(securityEntry);
    const std::optional<quint32> tableSize = file.readUInt32(securityEntry + 4);
    if (!directoryCount || !tableOffset || !tableSize)
        return fail(reason, QStringLiteral("the PE headers are truncated"));
    if (*directoryCount <= securityDirectoryIndex
        || securityEntry + dataDirectoryEntrySize > optionalHeader + *optionalHeaderSize)
        return fail(reason, QStringLiteral("the file has no security directory"));
    if (*tableOffset == 0 && *tableSize == 0)
        return fail(reason, QStringLiteral("the file is not signed"));

    if (*tableOffset < securityEntry + dataDirectoryEntrySize)
        return fail(reason, QStringLiteral("the certificate table overlaps the PE headers"));
    const std::optional<ByteRange> table = file.slice(*tableOffset, *tableSize);
    if (!table)
        return fail(reason,
                    QStringLiteral("the certificate table lies beyond the end of the file"));
    if (*tableSize != file.size() - *tableOffset)
        return fail(reason, QStringLiteral("data follows the certificate table"));

    const std::optional<quint32> certificateLength = table->readUInt32(0);
    const std::optional<quint16> revision = table->readUInt16(4);
    const std::optional<quint16> type = table->readUInt16(6);
    if (!certificateLength || !revision || !type || *certificateLength < winCertificateHeaderSize
        || *certificateLength > table->size())
        return fail(reason, QStringLiteral("the WIN_CERTIFICATE length does not fit its table"));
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
    layout.checkSumOffset = optionalHeader + checkSumOffset;
    layout.securityEntryOffset = securityEntry;
    layout.certificateTableOffset = *tableOffset;
    layout.signedData =
        *table->slice(winCertificateHeaderSize, *certificateLength - winCertificateHeaderSize);
    return layout;
}
