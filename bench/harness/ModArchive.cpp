/*
 * Builds reproducible mod archive entries for the measurements. A seeded generator fills alternate
 * 4 KiB blocks of each file with random bytes, and the blocks between with repeated text. Files go
 * a hundred to a folder, and each folder's directory entry comes before its first file.
 */
#include "ModArchive.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace {

constexpr int filesPerFolder = 100;
constexpr int block = 4096;

QByteArray fileData(int size, std::mt19937_64 &random)
{
    // The phrase is 38 bytes, so it is repeated 4096 / 38 + 1 = 108 times (4104 bytes) and cut to
    // exactly one block.
    static const QByteArray text = QByteArrayLiteral("Velmora road, north gate, lantern 42; ")
                                       .repeated(block / 38 + 1)
                                       .left(block);
    QByteArray data(size, Qt::Uninitialized);
    for (int at = 0; at < size; at += block) {
        const int length = std::min(block, size - at);
        // Even blocks are random and odd ones text, so a file of several blocks is about half
        // each.
        if ((at / block) % 2 == 0) {
            for (int i = 0; i < length; i += 8) {
                const quint64 value = random();
                // Copies at most 8 bytes, so a block whose length is not a multiple of 8 is filled
                // exactly: a last block of 13 bytes takes 8, then 5.
                std::memcpy(data.data() + at + i, &value, size_t(std::min(8, length - i)));
            }
        } else {
            std::memcpy(data.data() + at, text.constData(), size_t(length));
        }
    }
    return data;
}

} // namespace

TestEntries benchModEntries(int files, qint64 totalBytes)
{
    // A fixed seed makes the same arguments yield the same bytes on every call.
    std::mt19937_64 random(20260101);
    const qint64 mean = totalBytes / files;
    TestEntries entries;
    for (int i = 0; i < files; ++i) {
        const QByteArray folder = "data/folder-" + QByteArray::number(i / filesPerFolder) + '/';
        if (i % filesPerFolder == 0)
            entries << TestEntry::directory(folder);
        // Sizes from half to one and a half times the mean, spread evenly.
        const qint64 size = mean / 2 + (qint64(i) * 7919) % (mean + 1);
        entries << TestEntry::file(folder + "file-" + QByteArray::number(i) + ".bin",
                                   fileData(int(size), random));
    }
    return entries;
}
