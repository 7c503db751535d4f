#pragma once

#include <QString>

struct archive_entry;

// Points the entry's name, and its hard-link target if it has one, under root, the canonical path
// of the extraction directory. Returns why the entry is refused, or an empty string. An empty
// root gives the entry an empty name, which the disk writer refuses.
QString confineEntry(archive_entry *entry, const QString &root);
