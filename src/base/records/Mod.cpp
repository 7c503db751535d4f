#include "Mod.h"

#include "base/records/CatalogueBounds.h"
#include "base/records/VisibleText.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

Mod modFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    Mod mod;
    mod.id = object.value(QLatin1String("id")).toString();
    mod.displayName = cutToBound(object.value(QLatin1String("displayName")).toString(),
                                 CatalogueBounds::nameLength);
    mod.version =
        cutToBound(object.value(QLatin1String("version")).toString(), CatalogueBounds::nameLength);
    mod.sha256 = object.value(QLatin1String("sha256")).toString();
    // Neither is one that the server could mean: the row shows, yet nothing is asked for,
    // recorded or checked under it. Without its id the digest has no use left.
    if (mod.id.size() > CatalogueBounds::idLength
        || mod.sha256.size() > CatalogueBounds::sha256Length) {
        mod.id.clear();
        mod.sha256.clear();
    }
    return mod;
}

bool operator==(const Mod &left, const Mod &right)
{
    return left.id == right.id && left.displayName == right.displayName
        && left.version == right.version && left.sha256 == right.sha256;
}

QString quotedName(const Mod &mod)
{
    return QLatin1Char('"') + visibleText(mod.displayName) + QLatin1Char('"');
}

bool isSha256Text(const QString &text)
{
    constexpr int sha256Digits = 64;
    if (text.size() != sha256Digits)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    });
}

bool isUsable(const Mod &mod)
{
    return !mod.id.isEmpty() && isSha256Text(mod.sha256);
}

int QMetaTypeId<Mod>::qt_metatype_id()
{
    // A function-local static registers exactly once, even when threads race to the first use.
    // The non-null dummy keeps Qt from asking this function for the id while it registers.
    static const int id = qRegisterMetaType<Mod>("Mod", reinterpret_cast<Mod *>(quintptr(-1)));
    return id;
}
