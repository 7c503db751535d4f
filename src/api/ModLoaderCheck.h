#pragma once

#include <QDir>
#include <QString>

// True when "dinput8.dll" in the game directory could be read and its digest differs from the
// server's (compared without regard to case). A missing or unreadable file is never offered an
// update.
bool installedModLoaderDiffers(const QDir &gameDirectory, const QString &serverDigest);
