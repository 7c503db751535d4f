#pragma once

#include <QString>
#include <QVector>

#include <optional>

// What a catalogue source names; paths are absolute, resolved against the manifest's folder.
struct ModSource
{
    QString id;
    QString displayName;
    QString version;
    QString path;
    bool isFolder = false; // packed as zip; otherwise an archive published as it is
    QString where; // "categories[0].mods[1]", for messages
};

struct CategorySource
{
    QString name;
    QVector<ModSource> mods;
};

struct ReleaseSource
{
    QString version;
    QString installer; // for Windows
    QString linuxInstaller; // empty when the release has none
    QString signingKey;
};

struct Manifest
{
    QString modLoader;
    std::optional<ReleaseSource> release;
    QVector<CategorySource> categories;
};

// Throws PublishError naming the file and the place of the first value it cannot use.
Manifest readManifest(const QString &path);
