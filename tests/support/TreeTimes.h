#pragma once

#include <QMap>
#include <QString>

// What a snapshot compares beyond the tree: each entry's modification time, links not followed.
QMap<QString, qint64> modificationTimes(const QString &root);
