/*
 * Holds what a record says a path contains: a 64-digit SHA-256 text as its 32 bytes, any other
 * text as it stands. fileStateOf maps a link or non-file to "other", absence to empty, and a file
 * that cannot be hashed to "unreadable".
 */
#include "FileState.h"

#include "base/crypto/FileDigest.h"

#include <QByteArray>
#include <QFileInfo>

#include <algorithm>

namespace {

bool isDigestText(const QString &text)
{
    // Lower case only: text() writes a digest back through toHex, which gives lower case, so an
    // upper-case text stays text and is written back unchanged.
    return text.size() == 64 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                   || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
           });
}

} // namespace

FileState FileState::fromText(const QString &text)
{
    FileState fileState;
    if (!isDigestText(text)) {
        fileState.state = text;
        return fileState;
    }
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    Digest digest;
    std::copy(bytes.cbegin(), bytes.cend(), digest.begin());
    fileState.state = digest;
    return fileState;
}

QString FileState::text() const
{
    const auto *digest = std::get_if<Digest>(&state);
    if (!digest)
        return std::get<QString>(state);
    const auto *bytes = reinterpret_cast<const char *>(digest->data());
    return QString::fromLatin1(QByteArray::fromRawData(bytes, int(digest->size())).toHex());
}

bool FileState::isEmpty() const
{
    // A Digest is never empty; only an empty text means nothing stands there.
    const auto *text = std::get_if<QString>(&state);
    return text && text->isEmpty();
}

FileState fileStateOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return FileState::fromText(QStringLiteral("other"));
    if (!info.exists())
        return FileState();
    const QString digest = sha256OfFile(path);
    return FileState::fromText(digest.isNull() ? QStringLiteral("unreadable") : digest);
}

bool standsAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
