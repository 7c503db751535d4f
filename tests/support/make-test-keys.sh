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
ossl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out server.key

# The request and the extensions of a server certificate <name> for the server's key.
server_request() {
    local name=$1 common_name=$2 alt_names=$3
    ossl req -new -key server.key -out "$name.csr" -subj "/CN=$common_name"
    printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' \
        "$alt_names" > "$name.ext"
}
# Signs <name> for ten years with the CA <ca>.
sign_server() {
    local name=$1 ca=$2
    ossl x509 -req -in "$name.csr" -CA "$ca.pem" -CAkey "$ca.key" -CAcreateserial -out "$name.pem" \
        -days 3650 -sha256 -extfile "$name.ext"
}
server_request server localhost IP:127.0.0.1,DNS:localhost
sign_server server ca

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

# A code-signing certificate whose validity ended long ago: dates play no part in the trust check.
# openssl req cannot date a certificate in the past; openssl ca can.
mkdir -p expired-ca
cat > expired-ca/ca.cnf <<'CNF'
[ca]
default_ca = expired
[expired]
database = expired-ca/index.txt
new_certs_dir = expired-ca
serial = expired-ca/serial
policy = supplied
default_md = sha256
x509_extensions = codesigning
unique_subject = no
[supplied]
commonName = supplied
[codesigning]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
CNF
: > expired-ca/index.txt
echo 4B56000000000003 > expired-ca/serial
ossl req -new -newkey rsa:2048 -nodes -keyout expired.key -out expired-ca/expired.csr \
    -subj "/CN=Kavra Vodavi Code Signing"
ossl ca -batch -config expired-ca/ca.cnf -selfsign -keyfile expired.key -in expired-ca/expired.csr \
    -startdate 20000101000000Z -enddate 20010101000000Z -notext -out expired.pem
ossl x509 -in expired.pem -outform DER -out expired.cer

# Server certificates the client must refuse, or must see through, each with one fault.
server_request server-expired localhost IP:127.0.0.1,DNS:localhost
ossl ca -batch -config expired-ca/ca.cnf -cert ca.pem -keyfile ca.key -in server-expired.csr \
    -extfile server-expired.ext -startdate 20200101000000Z -enddate 20210101000000Z -notext \
    -out server-expired.pem
server_request server-other-host other.example DNS:other.example
sign_server server-other-host ca
# The CA of this one is trusted nowhere.
ossl req -x509 -new -newkey rsa:2048 -nodes -keyout untrusted-ca.key -out untrusted-ca.pem \
    -days 3650 -sha256 -subj "/CN=Kavra Vodavi Untrusted CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"
server_request server-untrusted localhost IP:127.0.0.1,DNS:localhost
sign_server server-untrusted untrusted-ca
# Its common name is the test server's address; its alternative names are another host's alone.
server_request server-common-name-only 127.0.0.1 DNS:other.example
sign_server server-common-name-only ca
