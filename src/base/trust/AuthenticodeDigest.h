#pragma once

#include "PeSignatureLayout.h"

#include <QByteArray>

#include <openssl/evp.h>

// The Authenticode image digest: every byte before the certificate table, less the CheckSum
// field and the security directory entry, which signing itself changes.
QByteArray authenticodeImageDigest(ByteRange file, const PeSignatureLayout &layout,
                                   const EVP_MD *algorithm);
