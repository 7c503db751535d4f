#pragma once

#include "TestTree.h"

#include <QDir>
#include <QString>

// A mod as the installation's stages on the game directory see it once extracted.
struct ModFiles
{
    QString id;
    Tree files;
    QByteArray deleteList; // none when empty
};

// Writes the mod's files into extracted, as the extraction would.
bool writeExtractedMod(const QString &extracted, const ModFiles &mod);

// The installation's own stages on the game directory, in the program's order, each recorded
// before it changes anything: the mod's files staged, the record opened, the plan saved, the
// merge, the delete list.
// The reason of the first failure, or an empty string.
QString installRecorded(const QDir &gameDirectory, const QString &modId, const QDir &extracted,
                        bool ranPatcher = false);
QString installRecorded(const QDir &gameDirectory, const ModFiles &mod);
