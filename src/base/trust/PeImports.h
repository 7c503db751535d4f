#pragma once

#include "ByteRange.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The names of the libraries that a portable-executable file asks the loader for, as the file
// spells them: those of its import directory, then those of its delay-load directory. A table is
// read up to its entry of zeros; an entry before it that cannot be read fails the whole, since the
// loader might read it otherwise. On failure, says why.
std::optional<QList<QByteArray>> readImportedLibraries(ByteRange file, QString *reason);
