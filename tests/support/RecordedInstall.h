#pragma once

#include "TestTree.h"
#include "base/installation/RecordContents.h"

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
// before it changes anything: another version recorded here taken back, the record opened, the plan
// saved, the merge (which moves the staged files), the delete list. The reason of the first
// failure, or an empty string.
QString installStaged(const QDir &gameDirectory, const QString &modId, const QDir &staged,
                      const RecordHead &head = RecordHead());
// The same from a copy of the extracted files in a staging folder of the game directory, as the
// program extracts; extracted stays as it is.
QString installRecorded(const QDir &gameDirectory, const QString &modId, const QDir &extracted,
                        const RecordHead &head = RecordHead());
QString installRecorded(const QDir &gameDirectory, const ModFiles &mod,
                        const RecordHead &head = RecordHead());

// The game's files, without our own folder, where records and kept originals differ by time.
Tree gameFilesOf(const QString &gameDirectory);
