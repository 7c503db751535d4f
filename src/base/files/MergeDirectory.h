#pragma once

class QDir;

// Copies an extracted tree into the game directory, replacing files of the same name, leaving out
// hidden entries, library files ("*.dll") and the archive's "DELETE" and "NOTES" at every level.
// Links are neither followed nor copied. Stops at the first failure and undoes nothing.
bool mergeDirectory(const QDir &source, const QDir &target);
