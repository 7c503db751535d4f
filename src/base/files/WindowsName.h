#pragma once

#include <QString>

// The game reads every name as Windows does, under Wine and Proton too: without case, trailing
// dots and spaces dropped, "name:stream" as a stream of "name", "CON" or "nul.txt" as a device,
// and "KAVRA-~1" as whatever long name has that short form. A name from an archive, a delete list
// or a record may reach a file only under the name it spells, so these judge names the same way
// on every system.

// Whether a name, one component of a path, reaches on Windows the plain file it spells: no
// trailing dot or space, no character Windows forbids (":" included, which would name a stream),
// no device name with or without an extension, no short-name form ("NAME~1.EXT").
bool isPlainWindowsName(const QString &name);

// The same for each component of a relative path, "/" or "\" between them. "", "." and ".." are
// steps, not names: whether they climb out is staysInsideWhenJoined's to say.
bool isPlainWindowsPath(const QString &relativePath);

// Whether Windows takes both names for one: case aside, trailing dots and spaces dropped.
bool isSameWindowsName(const QString &name, const QString &other);

// Whether Windows would read the name as ending with suffix, compared the same way: "VERSION.DLL."
// ends with ".dll".
bool endsLikeOnWindows(const QString &name, const QString &suffix);
