#pragma once

#include "base/records/Mod.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

// A catalogue that changes while it is served. Each generation is published by
// "vodavi-publish --live" into a folder of its own beside the link "live" that the origin serves,
// and the link is switched to it as the publish ends. "changing-mod" differs in every generation,
// "steady-mod" and the mod loader never.
class LiveCatalogue
{
public:
    explicit LiveCatalogue(const QString &folder) : folder(folder) { }

    // The link to the generation served.
    QString live() const { return folder + QStringLiteral("/live"); }

    // Makes the sources of what does not change. Returns what failed, or "".
    QString make() const;
    // Publishes the next generation and serves it. Returns what failed, or "".
    QString publishNext();
    // What vodavi-publish printed of the last publish, line by line.
    QStringList report() const { return lastReport; }

    // A file of the generation served, by its path in the tree.
    QByteArray served(const QString &relativePath) const;
    // The categories of the catalogue served.
    QJsonArray categories() const;
    // A mod's record in the catalogue served; an empty one when it has none.
    Mod mod(const QString &id) const;
    QString digestOf(const QString &id) const { return mod(id).sha256; }

private:
    QString sources() const { return folder + QStringLiteral("/sources"); }

    QString folder;
    int generation = 0;
    QStringList lastReport;
};
