#pragma once

#include <QMetaType>
#include <QString>

class QJsonValue;

// One catalogue entry. An empty sha256 means the download is not checked against a digest.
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

// Only a mod with an id can be asked for, recorded and taken back. An id that the catalogue gave as
// anything but a non-empty string reads as empty, as does one beyond its bound or given with a
// digest beyond its bound (CatalogueBounds.h).
bool hasUsableId(const Mod &mod);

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
