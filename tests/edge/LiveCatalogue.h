#pragma once

#include <QString>

// A catalogue that changes while it is served. Each generation is published by vodavi-publish
// into a folder of its own beside the link "live" that the origin serves; the documents get
// their precompressed copies beside them (gzip -9n, brotli); files the same as in the previous
// generation become hard links to its files, so they keep their time and with it nginx's ETag.
// The link is switched at once, when the test says. "changing-mod" differs in every generation,
// "steady-mod" and the mod loader never.
class LiveCatalogue
{
public:
    explicit LiveCatalogue(const QString &folder) : folder(folder) { }

    // The link to the generation served.
    QString live() const { return folder + QStringLiteral("/live"); }

    // Makes the sources of what does not change. Returns what failed, or "".
    QString make() const;
    // Publishes the next generation beside the one served. Returns what failed, or "".
    QString publishNext();
    // Serves the generation published last. Returns what failed, or "".
    QString switchToNewest() const;

    // A file of the generation served, by its path in the tree.
    QByteArray served(const QString &relativePath) const;
    // The SHA-256 that the catalogue served gives for a mod, or "".
    QString digestOf(const QString &id) const;

private:
    QString sources() const { return folder + QStringLiteral("/sources"); }
    QString treeOf(int number) const;
    QString compressDocuments(const QString &tree) const;
    QString shareUnchangedFiles(const QString &previous, const QString &tree) const;

    QString folder;
    int generation = 0;
};
