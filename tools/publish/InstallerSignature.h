#pragma once

#include <QString>

// The Ed25519 signature of a file's bytes, as the client checks it: plain Ed25519 over the whole
// file (no digest first, no context), base64 (88 characters). The key is a PEM private key file
// ("openssl genpkey -algorithm ed25519"). Throws PublishError when the key is not an Ed25519
// private key or the file cannot be read.
QString installerSignature(const QString &filePath, const QString &privateKeyPath);
