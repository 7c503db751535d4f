/*
 * Reads a mod's optional details from a catalogue object: notes only when given as a string, and
 * size only when it is a whole, non-negative number that a double holds exactly; anything else
 * leaves the field absent.
 */
#include "ModDetails.h"

#include "base/records/CatalogueBounds.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

// Beyond it a double skips whole numbers, so a larger "size" could not be the archive's.
constexpr double largestExactSize = 9007199254740992.0;

std::optional<qint64> sizeFromJson(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double size = value.toDouble();
    // The negated range test also turns away NaN, and the floor test rejects fractions, so 12.5
    // and -1 both read as absent.
    if (!(size >= 0 && size <= largestExactSize) || std::floor(size) != size)
        return std::nullopt;
    return qint64(size);
}

} // namespace

ModDetails modDetailsFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    ModDetails details;
    const QJsonValue notes = object.value(QLatin1String("notes"));
    if (notes.isString())
        details.notes = cutToBound(notes.toString(), CatalogueBounds::notesLength);
    details.size = sizeFromJson(object.value(QLatin1String("size")));
    return details;
}
