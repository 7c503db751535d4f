#include "GzipCompression.h"

#include "PublishError.h"

#define ZLIB_CONST
#include <zlib.h>

namespace {

// A deflate stream in gzip framing, ended with its owner.
class GzipStream
{
public:
    GzipStream()
    {
        // 16 + the largest window: a gzip header and trailer instead of zlib's. zlib's own gzip
        // header carries no file name and the time 0.
        if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, MAX_MEM_LEVEL,
                         Z_DEFAULT_STRATEGY)
            != Z_OK)
            throw PublishError(QStringLiteral("gzip: the compressor cannot start"));
    }
    ~GzipStream() { deflateEnd(&stream); }
    GzipStream(const GzipStream &) = delete;
    GzipStream &operator=(const GzipStream &) = delete;

    z_stream stream {};
};

} // namespace

QByteArray gzipCompressed(const QByteArray &data)
{
    GzipStream gzip;
    QByteArray compressed(int(deflateBound(&gzip.stream, uLong(data.size()))), Qt::Uninitialized);
    gzip.stream.next_in = reinterpret_cast<const Bytef *>(data.constData());
    gzip.stream.avail_in = uInt(data.size());
    gzip.stream.next_out = reinterpret_cast<Bytef *>(compressed.data());
    gzip.stream.avail_out = uInt(compressed.size());
    // The bound holds the whole result, so one call finishes it.
    if (deflate(&gzip.stream, Z_FINISH) != Z_STREAM_END)
        throw PublishError(QStringLiteral("gzip: the compression failed"));
    compressed.truncate(int(gzip.stream.total_out));
    return compressed;
}
