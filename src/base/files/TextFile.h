#pragma once

#include <QString>

// Reads a mod's text file whole, in text mode: the system locale's encoding unless a byte-order
// mark says otherwise. False when it cannot be opened.
bool readTextFile(const QString &path, QString *text);
// The same reading of the file's first characters, at most maximumCharacters of them: the rest is
// never read.
bool readTextFileStart(const QString &path, qint64 maximumCharacters, QString *text);

// The same reading of a text file's bytes already in memory: the publisher reads NOTES out of an
// archive and gives the text that the installation would show.
QString textOfFileContent(const QByteArray &content);
