#pragma once

#include <QString>

#include <array>
#include <variant>

// What a path of the game directory holds, as a record writes it: the SHA-256 of a regular
// file, empty when nothing stands there, and a mark no digest can equal for anything else. A
// digest is held as its 32 bytes, not its text: a record of 100,000 files keeps one for each.
class FileState
{
public:
    FileState() = default;
    // From its text in a record: 64 lower-case hexadecimal digits are a digest; any other text is
    // kept as it stands, so that it is written back unchanged and equals no digest.
    static FileState fromText(const QString &text);
    QString text() const;

    // Nothing stands there.
    bool isEmpty() const;
    bool operator==(const FileState &other) const { return state == other.state; }
    bool operator!=(const FileState &other) const { return !(*this == other); }

private:
    using Digest = std::array<unsigned char, 32>;
    // The text of anything that is not a digest, or the digest's bytes: a record entry holds no
    // unused string beside its digest.
    std::variant<QString, Digest> state;
};

FileState fileStateOf(const QString &path);

// Whether anything stands at path, a dangling link included.
bool standsAt(const QString &path);
