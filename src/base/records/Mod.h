#pragma once

#include <QMetaType>
#include <QString>

class QJsonValue;

// One catalogue entry.
struct Mod
{
    QString id;
    QString displayName;
    QString version;
    QString sha256;
};

bool operator==(const Mod &left, const Mod &right);

// The mod's name as the status lines and boxes show it: in straight double quotes, visible as
// written (VisibleText.h).
QString quotedName(const Mod &mod);

// Only a mod with an id and the SHA-256 of its archive can be asked for, recorded and taken back:
// without the digest nothing would vouch for what arrives. An id that the catalogue gave as
// anything but a non-empty string reads as empty, as does one beyond its bound or given with a
// digest beyond its bound (CatalogueBounds.h).
bool isUsable(const Mod &mod);

// 64 hexadecimal digits, in either case.
bool isSha256Text(const QString &text);

// A mod object of a category's "mods" array. Missing keys and values that are not strings read as
// empty; an element that is not an object gives an empty record. A name or a version beyond its
// bound is cut with a mark.
Mod modFromJson(const QJsonValue &value);

// Lets a Mod travel in a QVariant under the type name "Mod".
template<> struct QMetaTypeId<Mod>
{
    enum { Defined = 1 };
    static int qt_metatype_id();
};
