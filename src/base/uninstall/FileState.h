#pragma once

#include <QString>

#include <array>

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
    bool isEmpty() const { return !holdsDigest && mark.isEmpty(); }
    bool operator==(const FileState &other) const;
    bool operator!=(const FileState &other) const { return !(*this == other); }

private:
    std::array<unsigned char, 32> digest {};
    bool holdsDigest = false;
    QString mark;
};

FileState fileStateOf(const QString &path);

// Whether anything stands at path, a dangling link included.
bool standsAt(const QString &path);
