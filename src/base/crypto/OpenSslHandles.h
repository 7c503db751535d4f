/*
 * Wraps OpenSSL objects in unique_ptr handles whose deleter, through ReleaseWith, calls the
 * matching OpenSSL free function.
 */
#pragma once

#include "base/ReleaseWith.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>

#include <memory>

using BioHandle = std::unique_ptr<BIO, ReleaseWith<BIO_free>>;
using DigestContextHandle = std::unique_ptr<EVP_MD_CTX, ReleaseWith<EVP_MD_CTX_free>>;
using KeyHandle = std::unique_ptr<EVP_PKEY, ReleaseWith<EVP_PKEY_free>>;
using Pkcs7Handle = std::unique_ptr<PKCS7, ReleaseWith<PKCS7_free>>;
using X509Handle = std::unique_ptr<X509, ReleaseWith<X509_free>>;
using X509SigHandle = std::unique_ptr<X509_SIG, ReleaseWith<X509_SIG_free>>;

// OpenSSL's stack functions are macros: these wrap them.
inline void releaseCertificateStack(STACK_OF(X509) * certificates)
{
    // sk_X509_free releases only the stack's array and leaves each certificate to its owner.
    sk_X509_free(certificates);
}

inline void releaseTypeSequence(STACK_OF(ASN1_TYPE) * sequence)
{
    // pop_free calls ASN1_TYPE_free on every element and then frees the stack, so this handle owns
    // the items as well.
    sk_ASN1_TYPE_pop_free(sequence, ASN1_TYPE_free);
}

// The stack only: its certificates are owned elsewhere.
using X509StackHandle = std::unique_ptr<STACK_OF(X509), ReleaseWith<releaseCertificateStack>>;
using TypeSequenceHandle = std::unique_ptr<STACK_OF(ASN1_TYPE), ReleaseWith<releaseTypeSequence>>;
