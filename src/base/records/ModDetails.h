#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

class QJsonValue;

// What the catalogue tells of a mod beyond its Mod record, for the player to read before Install:
// the archive's notes as the installation would show them, and the archive's size in bytes.
// Catalogues of older publishers give neither.
struct ModDetails
{
    std::optional<QString> notes;
    std::optional<qint64> size;

    bool isEmpty() const { return !notes && !size; }
    bool operator==(const ModDetails &other) const
    {
        return notes == other.notes && size == other.size;
    }
};

// A mod object of a category's "mods" array. A "notes" that is not a string, or a "size" that is
// not a whole number from 0 to 2^53 (the doubles that are exact), reads as absent; notes beyond
// their bound are cut with a mark (CatalogueBounds.h).
ModDetails modDetailsFromJson(const QJsonValue &value);

Q_DECLARE_METATYPE(ModDetails)
