#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// A document of the server kept in the application's data folder (the cache folder is emptied at
// every start) with the validator (ETag) it came with, so that the next request can ask whether
// it changed (If-None-Match) and an unchanged one costs a few hundred bytes instead of the whole.
// The copy carries the address it answered and its digest: a copy of another server, or one
// damaged on the disk, is never taken for the server's current document; nor is anything but a
// regular file in its place (OwnFile.h).
class KeptDocument
{
public:
    // name: the file's name in the folder of kept documents. Made where the application's
    // identity may be read; the copy's own calls may then run on any thread.
    KeptDocument(const QString &name, const QUrl &url);

    // The validator of the copy kept for this address; empty when there is none.
    QByteArray validator() const;
    // The kept body, when it is whole and still the one the validator names.
    std::optional<QByteArray> body(const QByteArray &validator) const;
    // Replaces the copy; without a validator that may be sent back (HttpValidator.h) the copy is
    // only removed, as nothing could ask for it again. A copy that cannot be written is left out:
    // the next request is then unconditional.
    void keep(const QByteArray &validator, const QByteArray &body) const;
    void forget() const;

private:
    QString folder;
    QString path;
    QString url;
};
