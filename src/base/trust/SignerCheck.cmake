# The patcher trust check and the check of its imports, also compiled on its own by the fuzzing
# build (Qt Core and OpenSSL only).
set(VODAVI_SIGNER_CHECK_SOURCES
    "${CMAKE_CURRENT_LIST_DIR}/AuthenticodeDigest.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/AuthenticodeDigest.h"
    "${CMAKE_CURRENT_LIST_DIR}/AuthenticodeSignedData.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/AuthenticodeSignedData.h"
    "${CMAKE_CURRENT_LIST_DIR}/ByteRange.h"
    "${CMAKE_CURRENT_LIST_DIR}/../crypto/OpenSslHandles.h"
    "${CMAKE_CURRENT_LIST_DIR}/../Failure.h"
    "${CMAKE_CURRENT_LIST_DIR}/../ReleaseWith.h"
    "${CMAKE_CURRENT_LIST_DIR}/PatcherImageTrust.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/PatcherImageTrust.h"
    "${CMAKE_CURRENT_LIST_DIR}/PatcherImports.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/PatcherImports.h"
    "${CMAKE_CURRENT_LIST_DIR}/PeHeaders.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/PeHeaders.h"
    "${CMAKE_CURRENT_LIST_DIR}/PeImports.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/PeImports.h"
    "${CMAKE_CURRENT_LIST_DIR}/PeSignatureLayout.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/PeSignatureLayout.h"
    "${CMAKE_CURRENT_LIST_DIR}/SignerCertificateCheck.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/SignerCertificateCheck.h")
