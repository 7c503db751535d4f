#pragma once

#include <QByteArray>

// The gzip form of data at zlib's level 9, for web servers that send it as it is
// (nginx: gzip_static). The same data always gives the same bytes: the header names no file and
// holds no time, so an unchanged document keeps an unchanged copy. Throws PublishError.
QByteArray gzipCompressed(const QByteArray &data);
