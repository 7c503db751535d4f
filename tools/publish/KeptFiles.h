#pragma once

#include <QSet>
#include <QString>

// Makes each file of a new tree whose bytes equal the file at the same place in the previous tree
// that very file (a hard link), so that a web server keeps its validators across publishes (nginx:
// the ETag from the modification time and size, Last-Modified from the time): caches keep it,
// clients are answered 304 and resume a broken download. Where no hard link can be made (another
// file system, too many links), the new file keeps its bytes and takes the previous one's
// modification time. A file that changed is dated at least a second after its previous
// counterpart, so that it never shows the old validators, even when two publishes fall within one
// second. Returns the paths, relative to the tree, of the files kept. Throws PublishError.
QSet<QString> keepUnchangedFiles(const QString &tree, const QString &previousTree);
