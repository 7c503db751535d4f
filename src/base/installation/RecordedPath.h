#pragma once

#include <QSet>
#include <QString>

// Whether a path may stand in a record: relative to the game directory, "/" between its parts,
// none of them empty, "." or "..", no drive letter or backslash, each a name that Windows reads as
// the file it spells (WindowsName.h), and not in our own folder. A record is read back from the
// disk, where anything may have changed it.
bool isRecordablePath(const QString &path);

// Whether a folder stands at path, not a link.
bool isRealFolder(const QString &path);

// Whether nothing stands at path, or a folder that is not a link.
bool isRealFolderOrAbsent(const QString &path);

// Whether every folder from root down to the one that holds relativePath is a real folder or
// absent: nothing reached through it can lead out of root. Folders found real are added to
// checkedFolders and not looked at again.
bool reachesWithoutLinks(const QString &root, const QString &relativePath,
                         QSet<QString> *checkedFolders);

// Whether a folder from root down to the one that holds relativePath is a link or a junction: the
// system would carry what is done to the path out of root. Folders found not to be are added to
// checkedFolders and not looked at again.
bool liesBehindLink(const QString &root, const QString &relativePath,
                    QSet<QString> *checkedFolders);

// The same, or the path itself is a link or a junction.
bool isLinkOrBehindOne(const QString &root, const QString &relativePath,
                       QSet<QString> *checkedFolders);
