#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A directory tree as relative path -> content. Directories end with "/" and have no content;
// symbolic links, never followed, read "-> " and their target.
using Tree = QMap<QString, QByteArray>;

Tree readTree(const QString &root);

// Every file under a folder, by its path relative to the folder, sorted.
QStringList filesUnder(const QString &folder);

// Lets QCOMPARE show both trees when they differ.
char *toString(const Tree &tree);

// Makes the files and directories of the tree under root (links are not made).
bool writeTree(const QString &root, const Tree &tree);
