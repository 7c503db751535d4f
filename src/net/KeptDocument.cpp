/*
 * Keeps one server document per file: a single compact JSON head line naming the address, the
 * validator and the SHA-256 of the body, then the body bytes. Each read reopens the file and
 * parses the head with readHead, which refuses a copy for another address or one whose validator
 * could not be sent back. body() also demands the caller's validator and a matching digest. keep()
 * writes head and body through writeFileDurably and removes the copy when that, or making the
 * folder, fails.
 */
#include "KeptDocument.h"

#include "base/crypto/FileDigest.h"
#include "base/files/DurableFile.h"
#include "base/files/OwnFile.h"
#include "net/HttpValidator.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtDebug>

namespace {

// The head line names an address, a validator and a digest: far less than this.
constexpr qint64 maximumHeadSize = 16 * 1024;

const QString urlKey = QStringLiteral("url");
const QString validatorKey = QStringLiteral("validator");
const QString sha256Key = QStringLiteral("sha256");

QString keptFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/kept-documents");
}

QString sha256Of(const QByteArray &data)
{
    Sha256 digest;
    digest.addData(data.constData(), size_t(data.size()));
    return digest.hexDigest();
}

// The head of the copy at file's start, when it is one of ours for url.
std::optional<QJsonObject> readHead(QFile &file, const QString &url)
{
    if (!openOwnFile(file, QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readLine(maximumHeadSize);
    // A head longer than the bound, or a file that ends before its newline, has no trailing
    // newline and is refused.
    if (!line.endsWith('\n'))
        return std::nullopt;
    // Malformed JSON gives an empty object; its validator is then empty, which isUsableValidator
    // refuses.
    const QJsonObject head = QJsonDocument::fromJson(line).object();
    if (head.value(urlKey).toString() != url
        || !isUsableValidator(head.value(validatorKey).toString().toUtf8()))
        return std::nullopt;
    return head;
}

} // namespace

KeptDocument::KeptDocument(const QString &name, const QUrl &url)
    : folder(keptFolder()), path(folder + QLatin1Char('/') + name),
      url(url.toString(QUrl::FullyEncoded))
{
}

QByteArray KeptDocument::validator() const
{
    QFile file(path);
    const std::optional<QJsonObject> head = readHead(file, url);
    // Latin-1 reverses the fromLatin1 that keep() stored the validator with.
    return head ? head->value(validatorKey).toString().toLatin1() : QByteArray();
}

std::optional<QByteArray> KeptDocument::body(const QByteArray &validator) const
{
    QFile file(path);
    const std::optional<QJsonObject> head = readHead(file, url);
    // A different validator means the caller asks about another version than the one kept, so
    // nothing is returned.
    if (!head || head->value(validatorKey).toString().toLatin1() != validator)
        return std::nullopt;
    // The position sits right after the head line, so readAll takes exactly the body.
    QByteArray body = file.readAll();
    // A read error, or a digest that differs (a body cut short on the disk, say), counts as no
    // copy.
    if (file.error() != QFileDevice::NoError || sha256Of(body) != head->value(sha256Key).toString())
        return std::nullopt;
    return body;
}

void KeptDocument::keep(const QByteArray &validator, const QByteArray &body) const
{
    // A validator that can never go back could never be asked for, so the old copy goes too rather
    // than linger.
    if (!isUsableValidator(validator)) {
        forget();
        return;
    }
    // Compact JSON escapes any newline inside a string, so the head stays one line and the body
    // starts right after its '\n'.
    const QByteArray head =
        QJsonDocument(QJsonObject {{urlKey, url},
                                   {validatorKey, QString::fromLatin1(validator)},
                                   {sha256Key, sha256Of(body)}})
            .toJson(QJsonDocument::Compact)
        + '\n';
    // Starts as the folder, which the warning then shows when mkpath is what failed.
    QString failure = folder;
    if (!QDir().mkpath(folder)
        || !writeFileDurably(
            path,
            [&](QIODevice &file) {
                // A short write of either part makes the whole write fail.
                return file.write(head) == head.size() && file.write(body) == body.size();
            },
            &failure)) {
        qWarning() << "A copy of" << url << "was not kept:" << failure;
        // With the copy gone, the next request carries no validator and fetches the whole
        // document.
        forget();
    }
}

void KeptDocument::forget() const
{
    QFile::remove(path);
}
