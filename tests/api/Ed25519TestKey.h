#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <memory>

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
    struct Free
    {
        void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    };
    std::unique_ptr<EVP_PKEY, Free> key;
};
