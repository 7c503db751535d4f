#pragma once

#include <QModelIndex>

class KavraVodavi;
class QTemporaryDir;
struct Mod;

// Installs an extracted mod archive into the game directory: the verified patcher first, then
// the merge copy, the mod-loader follow-up, the version record, the row refresh, the delete list
// and the notes. The first failure skips every later stage and ends in the error box.
void installMod(KavraVodavi *window, const Mod &mod, const QPersistentModelIndex &row,
                const QTemporaryDir &directory);
