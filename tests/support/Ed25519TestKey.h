#pragma once

#include "base/crypto/OpenSslHandles.h"

#include <QByteArray>
#include <QString>

// A key pair made by the test, to sign installers the way a release is signed.
class Ed25519TestKey
{
public:
    Ed25519TestKey();
    // The build's release key of the tests (tests/support/make-test-keys.sh).
    explicit Ed25519TestKey(const QString &privateKeyPemPath);

    QByteArray publicKeyPem() const;
    QByteArray sign(const QByteArray &message) const;

private:
    KeyHandle key;
};
