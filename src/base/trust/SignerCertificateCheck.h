#pragma once

#include <QByteArray>
#include <QString>

// Whether the library at filePath may be trusted: its Authenticode signature's first signer
// certificate is byte for byte the certificate at certificateResourcePath, that certificate's
// key made the signature, and the signature's image digest is this file's own. Dates and chains
// are not looked at. Writes one line to the debug log with the verdict or the reason for it,
// except when the certificate resource cannot be opened. The file is read once; when it is
// trusted and verifiedBytes is given, that receives the bytes that were checked. Load those: the
// file may have changed since.
bool verifySignerCertificate(const QString &certificateResourcePath, const QString &filePath,
                             QByteArray *verifiedBytes = nullptr);
