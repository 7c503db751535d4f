#pragma once

#include <QByteArray>

// The brotli form of data, for web servers that send it as it is (nginx: brotli_static): at
// quality 11, or 9 beyond 1 MiB where 11 would take minutes. The same data always gives the same
// bytes. Throws PublishError.
QByteArray brotliCompressed(const QByteArray &data);
