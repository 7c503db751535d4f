#pragma once

#include "TestTree.h"

#include <QMap>
#include <QString>

// The tree with each file's link count: a kept original must not stay linked to a game file.
struct TreeWithLinks
{
    Tree tree;
    QMap<QString, qint64> links;
    bool operator==(const TreeWithLinks &other) const
    {
        return tree == other.tree && links == other.links;
    }
};
TreeWithLinks readTreeWithLinks(const QString &root);
char *toString(const TreeWithLinks &snapshot);
