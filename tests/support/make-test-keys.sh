#!/usr/bin/env bash
# Makes the keys and certificates that the tests use, into the directory given. Private halves
# exist only there, in the build tree.
set -euo pipefail
out=$1
mkdir -p "$out"
cd "$out"

ossl() { openssl "$@" 2>/dev/null; }

# A CA and a server certificate for the TLS test server and the local nginx.
ossl req -x509 -new -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 3650 -sha256 \
    -subj "/CN=Kavra Vodavi Test CA" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign"
ossl req -new -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=localhost"
printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > server.ext
ossl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 3650 \
    -sha256 -extfile server.ext

# The update key pair; the public half in the product's form (PEM with CRLF line ends).
ossl genpkey -algorithm ed25519 -out update.key
ossl pkey -in update.key -pubout | sed 's/$/\r/' > update_pub.pem

# Code-signing certificates: the pinned one, and two look-alikes (same subject; same subject and
# serial number) that must never be trusted.
signing_cert() {
    local name=$1 serial=$2
    ossl req -x509 -new -newkey rsa:2048 -nodes -keyout "$name.key" -out "$name.pem" -days 3650 \
        -sha256 -set_serial "$serial" -subj "/CN=Kavra Vodavi Code Signing" \
        -addext "basicConstraints=critical,CA:FALSE" -addext "keyUsage=critical,digitalSignature" \
        -addext "extendedKeyUsage=codeSigning"
    ossl x509 -in "$name.pem" -outform DER -out "$name.cer"
}
signing_cert mod 0x4b56000000000001
signing_cert other 0x4b56000000000002
signing_cert twin 0x4b56000000000001
