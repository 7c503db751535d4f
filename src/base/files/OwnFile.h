#pragma once

#include <QFile>

class QString;

// Opens a file of our own (a partial download, a kept document, the installer) by the name the
// QFile holds, only as the regular file it names itself: a link put in its place would have us
// write through it into another file, a FIFO would block the open for ever, a device never end.
// A missing file is created when mode writes. False, with why, otherwise.
bool openOwnFile(QFile &file, QIODevice::OpenMode mode, QString *reason = nullptr);
