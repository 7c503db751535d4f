#pragma once

#include <QString>

struct archive_entry;

// Points the entry's name, and its hard-link target if it has one, under root, the canonical path
// of the extraction directory. False when the entry is refused: an absolute name, one that names
// no file, or one that Windows reads as another file, a stream or a device (WindowsName.h). An
// empty root gives the entry an empty name, which the disk writer refuses.
bool confineEntry(archive_entry *entry, const QString &root, QString *reason);
