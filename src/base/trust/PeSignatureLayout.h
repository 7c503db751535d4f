#pragma once

#include "ByteRange.h"

#include <QString>

#include <optional>

// Where a portable-executable file keeps its Authenticode signature, and the two header fields
// that the image digest leaves out.
struct PeSignatureLayout
{
    std::size_t checkSumOffset = 0;
    std::size_t securityEntryOffset = 0;
    std::size_t certificateTableOffset = 0;
    // The bCertificate bytes of the table's WIN_CERTIFICATE: the PKCS #7 SignedData.
    ByteRange signedData;
};

// Reads the DOS header, the PE headers and the certificate table of a file. The table must be a
// single WIN_CERTIFICATE (revision 2.0, PKCS #7 SignedData) at the very end of the file: bytes
// after it would be covered by neither the image digest nor the signature. On failure, says why.
std::optional<PeSignatureLayout> readPeSignatureLayout(ByteRange file, QString *reason);
