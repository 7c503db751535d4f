#include "BrotliCompression.h"

#include "PublishError.h"
#include "base/ReleaseWith.h"

#include <brotli/encode.h>

#include <memory>

namespace {

using BrotliEncoder =
    std::unique_ptr<BrotliEncoderState, ReleaseWith<BrotliEncoderDestroyInstance>>;

// A window as large as the data, up to the largest that every decoder takes (as the brotli tool
// chooses it): a large catalogue repeats its keys across more than the default 4 MiB, and a small
// document asks no more memory of its decoder than it needs.
int windowBitsFor(const QByteArray &data)
{
    int bits = BROTLI_MIN_WINDOW_BITS;
    while (bits < BROTLI_MAX_WINDOW_BITS && (qint64(1) << bits) - 16 < data.size())
        ++bits;
    return bits;
}

// Quality 11 takes minutes over a catalogue of 100,000 mods (some 200 s for 28 MB here) for a
// fifth less than quality 9, which takes seconds; small documents get the best.
int qualityFor(const QByteArray &data)
{
    constexpr qint64 largestAtBestQuality = 1024 * 1024;
    return data.size() <= largestAtBestQuality ? BROTLI_MAX_QUALITY : 9;
}

BrotliEncoder encoderFor(const QByteArray &data)
{
    BrotliEncoder encoder(BrotliEncoderCreateInstance(nullptr, nullptr, nullptr));
    if (!encoder
        || !BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_QUALITY, qualityFor(data))
        || !BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_LGWIN, windowBitsFor(data))
        || !BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_SIZE_HINT, uint32_t(data.size())))
        throw PublishError(QStringLiteral("brotli: the compressor cannot start"));
    return encoder;
}

} // namespace

QByteArray brotliCompressed(const QByteArray &data)
{
    const BrotliEncoder encoder = encoderFor(data);
    size_t inputLeft = size_t(data.size());
    const uint8_t *input = reinterpret_cast<const uint8_t *>(data.constData());
    QByteArray compressed;
    while (!BrotliEncoderIsFinished(encoder.get())) {
        size_t noBuffer = 0; // the output is taken from the encoder's own
        if (!BrotliEncoderCompressStream(encoder.get(), BROTLI_OPERATION_FINISH, &inputLeft, &input,
                                         &noBuffer, nullptr, nullptr))
            throw PublishError(QStringLiteral("brotli: the compression failed"));
        size_t size = 0;
        const uint8_t *output = BrotliEncoderTakeOutput(encoder.get(), &size);
        compressed.append(reinterpret_cast<const char *>(output), int(size));
    }
    return compressed;
}
