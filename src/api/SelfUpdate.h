#pragma once

#include <QString>

class KavraVodavi;
class QFile;

// The continuation of the installer download: verifies the installer against the built-in key,
// starts it detached without arguments and asks the application to exit with status 0, whatever
// happens. Owns and deletes the file object; the file stays on disk.
void installUpdate(QFile *target, KavraVodavi *window, const QString &version,
                   const QString &signature);
