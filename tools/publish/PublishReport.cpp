/*
 * Builds the lines printed after a publish by comparing the new catalogue with the api/modlist of
 * the tree served before. modsOf flattens a catalogue's categories into ids kept in order and each
 * id's version and sha256. A first publish gets only counts. Otherwise the report lists added,
 * updated and removed mods, says whether the version document changed, and gives the kept and new
 * archive counts taken from keptFiles.
 */
#include "PublishReport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct ModState
{
    QString version;
    QString sha256;
};

struct CatalogueMods
{
    QStringList ids; // in the catalogue's order
    QHash<QString, ModState> states;
};

CatalogueMods modsOf(const QJsonArray &catalogue)
{
    CatalogueMods mods;
    for (const QJsonValue &category : catalogue) {
        for (const QJsonValue &mod : category[QStringLiteral("mods")].toArray()) {
            const QString id = mod[QStringLiteral("id")].toString();
            mods.ids.append(id);
            // For a repeated id, the later mod's state replaces the earlier one.
            mods.states.insert(id,
                               {mod[QStringLiteral("version")].toString(),
                                mod[QStringLiteral("sha256")].toString()});
        }
    }
    return mods;
}

// A tree without a readable catalogue offered no mods.
QJsonArray catalogueIn(const QString &tree)
{
    QFile file(QDir(tree).filePath(QStringLiteral("api/modlist")));
    // A missing file, or one that is not a JSON array, gives an empty catalogue, so every current
    // mod counts as added.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array()
                                          : QJsonArray();
}

void appendLine(QStringList &report, const QString &kind, const QStringList &items)
{
    if (!items.isEmpty())
        report.append(kind + QStringLiteral(": ") + items.join(QStringLiteral(", ")));
}

} // namespace

QStringList publishReport(const PublishedTree &published)
{
    const CatalogueMods mods = modsOf(published.catalogue);
    // With no previous tree the report is only two counts, for example "Mods: 3" and "Archives:
    // 3".
    if (!published.previousTree)
        return {QStringLiteral("Mods: %1").arg(mods.ids.size()),
                QStringLiteral("Archives: %1").arg(published.archives.size())};

    const CatalogueMods before = modsOf(catalogueIn(*published.previousTree));
    QStringList added;
    QStringList updated;
    for (const QString &id : mods.ids) {
        const ModState now = mods.states.value(id);
        const auto previous = before.states.constFind(id);
        if (previous == before.states.constEnd())
            added.append(id);
        else if (previous->version != now.version)
            updated.append(QStringLiteral("%1 %2 -> %3").arg(id, previous->version, now.version));
        else if (previous->sha256 != now.sha256)
            updated.append(id + QStringLiteral(" new archive"));
    }
    QStringList removed;
    for (const QString &id : before.ids) {
        if (!mods.states.contains(id))
            removed.append(id);
    }
    int keptArchives = 0;
    // An archive counts as kept when its path is in keptFiles, and the rest count as new: 5
    // archives with 3 kept give "Archives: 3 kept, 2 new".
    for (const QString &archive : published.archives)
        keptArchives += published.keptFiles.contains(archive) ? 1 : 0;
    const int newArchives = published.archives.size() - keptArchives;

    QStringList report;
    appendLine(report, QStringLiteral("Added"), added);
    appendLine(report, QStringLiteral("Updated"), updated);
    appendLine(report, QStringLiteral("Removed"), removed);
    // Unlike the other lines, this one is always present.
    report.append(QStringLiteral("Version document: ")
                  + (published.keptFiles.contains(QStringLiteral("api/core-versions"))
                         ? QStringLiteral("unchanged")
                         : QStringLiteral("changed")));
    QStringList archiveCounts;
    if (keptArchives > 0)
        archiveCounts.append(QStringLiteral("%1 kept").arg(keptArchives));
    if (newArchives > 0)
        archiveCounts.append(QStringLiteral("%1 new").arg(newArchives));
    // With no archives at all, appendLine leaves this line out.
    appendLine(report, QStringLiteral("Archives"), archiveCounts);
    return report;
}
