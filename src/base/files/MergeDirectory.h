#pragma once

class FileChangeJournal;
class QDir;

// Copies an extracted tree into the game directory, replacing files of the same name, leaving out
// hidden entries, library files ("*.dll") and the archive's "DELETE" and "NOTES" at every level,
// and our own folder at the top. Links are neither followed nor copied. Stops at the first
// failure and undoes nothing; the journal, when given, hears of every change.
bool mergeDirectory(const QDir &source, const QDir &target, FileChangeJournal *journal = nullptr);
