#pragma once

#include <QString>

// Makes Wine ready for a test process: a fresh prefix of the given architecture under root and,
// when a loader is named, a `wine` on PATH that runs that loader (on a kernel without 32-bit
// support, Wine's 64-bit loader with x86-64 patchers stands in). Returns what is missing, or an
// empty string.
QString prepareWineForTests(const QString &root, const QByteArray &architecture,
                            const QString &loader);
