#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with data so that it survives a crash or a power cut: written,
// flushed and synced under another name, renamed over the file, its folder synced, and its size
// read back. A write the system cut short (a full disk) is caught at every one of those steps.
// Returns the reason it failed, or an empty string.
QString writeFileDurably(const QString &path, const QByteArray &data);
