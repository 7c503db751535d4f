#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The id that names the desktop entry, the metainfo and the icons.
inline const QString appId = QStringLiteral(VODAVI_APP_ID);

// The sizes of the PNG icons, beside the SVG.
inline const QList<int> iconSizes {16, 24, 32, 48, 64, 128, 256};

// Every file that an installation holds, below the prefix given ("usr/" in the .deb), sorted.
QStringList installedFiles(const QString &prefix);

// Removes the program's own run logs, written below the prefix ("share/" under ~/.local) by every
// run, from the files; says how many there were.
int takeRunLogs(QStringList &files, const QString &prefix);
