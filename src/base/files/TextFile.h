#pragma once

#include <QString>

// Reads a mod's text file whole, in text mode: the system locale's encoding unless a byte-order
// mark says otherwise. False when it cannot be opened.
bool readTextFile(const QString &path, QString *text);
