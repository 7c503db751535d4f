#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Replaces the file at path with data so that it survives a crash or a power cut: written,
// flushed and synced under another name, renamed over the file, its folder synced, and its size
// read back. A write the system cut short (a full disk) is caught at every one of those steps.
bool writeFileDurably(const QString &path, const QByteArray &data, QString *reason);
// The same with content written piece by piece into the file, so that a large one needs no copy
// in memory; writeContent returns false when a write failed.
bool writeFileDurably(const QString &path, const std::function<bool(QIODevice &file)> &writeContent,
                      QString *reason);
