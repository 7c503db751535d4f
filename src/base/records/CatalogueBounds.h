#pragma once

#include <QString>

// How much of a catalogue and of a mod's notes the program takes: far more than any real one
// holds, far less than what would hold the window for minutes. A text beyond its bound is cut with
// a visible mark; an id or a digest beyond its bound leaves its row unusable, since no server
// means it; the categories and mods beyond their counts are left out, and the status line says so.
namespace CatalogueBounds {

// Characters of a mod's name and version, and of a category's name.
constexpr int nameLength = 256;
constexpr int idLength = 256;
// A SHA-256 digest in hexadecimal.
constexpr int sha256Length = 64;
// Characters of a mod's notes, the catalogue's and the archive's alike.
constexpr int notesLength = 64 * 1024;
// Tabs: more than a tab bar can usefully offer, few enough that laying them out stays quick.
constexpr int categories = 256;
// In all categories together: twice the catalogue that the start-up's benchmark takes.
constexpr int mods = 200000;

} // namespace CatalogueBounds

// Where a text was cut.
constexpr QChar cutMark(0x2026);

// The text as it is when it has at most maximum characters, else its start and "…", maximum
// characters in all. A surrogate pair is never split.
QString cutToBound(const QString &text, int maximum);
