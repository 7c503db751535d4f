#pragma once

#include <QString>

// True only when the base64 Ed25519 signature is valid for every byte of the file under the PEM
// public key. Characters outside the base64 alphabet (line breaks, spaces) are skipped.
bool verifyInstallerSignature(const QString &filePath, const QString &signature,
                              const QString &publicKeyPath);
