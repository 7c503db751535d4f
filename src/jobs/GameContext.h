#pragma once

#include <QDir>
#include <QString>

// What the jobs know of the game: where it is and its mod loader's state on the server. Held by the
// window, given to each job as a copy when it starts.
struct GameContext
{
    QDir gameDirectory;
    // Expected SHA-256 of the mod-loader archive (hexadecimal text); null until the server said.
    QString modLoaderArchiveSha256;
    // The installed mod loader differs from the server's.
    bool modLoaderOutOfDate = false;
};
