#include "Mod.h"

#include "base/records/VisibleText.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

Mod modFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    Mod mod;
    mod.id = object.value(QLatin1String("id")).toString();
    mod.displayName = object.value(QLatin1String("displayName")).toString();
    mod.version = object.value(QLatin1String("version")).toString();
    mod.sha256 = object.value(QLatin1String("sha256")).toString();
    return mod;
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
