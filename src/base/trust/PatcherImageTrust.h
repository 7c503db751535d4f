#pragma once

#include "ByteRange.h"

#include <QByteArray>
#include <QString>

// The trust verdict on a patcher library's bytes: its first signer's certificate is byte for
// byte the pinned one, the pinned key made the signature, and the signed image digest is the
// file's own. On false, reason says why.
bool isTrustedPatcherImage(ByteRange file, const QByteArray &pinned, QString *reason);
