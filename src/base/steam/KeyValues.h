#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <vector>

// One entry of Valve's text key-value format, as Steam writes its .vdf and .acf files: a key with
// either a text value or a block of entries.
struct KeyValues
{
    QString key;
    QString value;
    bool isBlock = false;
    // A block's entries, in the file's order.
    std::vector<KeyValues> entries;

    // The first entry of this block with the key; Steam itself compares keys without regard to
    // case, and its files mix "apps" and "Apps".
    const KeyValues *find(QStringView entryKey) const;
    // The block found by following the keys from this one, or null.
    const KeyValues *findBlock(std::initializer_list<QStringView> path) const;
    // The text value under the key, empty when it is absent or a block.
    QString valueOf(QStringView entryKey) const;
};

// The whole text (UTF-8) as a block of its top-level entries: quoted or bare keys and values,
// the escapes \n \t \\ \", nested blocks and // comments. Null with the reason when malformed.
std::optional<KeyValues> parseKeyValues(const QByteArray &text, QString *reason);

// The file as parseKeyValues reads it. A missing file gives null quietly; an unreadable or
// malformed one with a debug line.
std::optional<KeyValues> readKeyValuesFile(const QString &path);
