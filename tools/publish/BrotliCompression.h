#pragma once

#include <QByteArray>

// The brotli form of data at quality 11, for web servers that send it as it is
// (nginx: brotli_static). The same data always gives the same bytes. Throws PublishError.
QByteArray brotliCompressed(const QByteArray &data);
