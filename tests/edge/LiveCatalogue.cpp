/*
 * Builds the sources of a test catalogue and publishes numbered generations of it with
 * vodavi-publish, then reads back what the live link serves. make() writes the files that never
 * change and is called once before publishNext(). Each publishNext() rewrites changing-mod.zip and
 * the manifest, then runs the publisher into its own tree folder. served(), categories() and mod()
 * read whichever generation the live link points at.
 */
#include "LiveCatalogue.h"

#include "ExternalProgram.h"
#include "TestArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <functional>

namespace {

// Large enough that a download at a limited rate lasts a few seconds, and more than the program
// takes of a download at a time (its 1 MiB read buffer).
constexpr int changingModBytes = 1536 * 1024;

QString writeFile(const QString &path, const QByteArray &content)
{
    // The parent folders are made first so that a path under a new folder, such as sources/loader,
    // can be opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too; either way the result reads "path: error".
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return path + QStringLiteral(": ") + file.errorString();
    return QString();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, just as an empty file would.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that do not compress, other ones for each seed.
QByteArray noise(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    // The seed fixes the bytes, so each generation's archive differs from the last yet is the same
    // on every run.
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    return data;
}

QJsonObject modRecord(const QString &id, const QString &version)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("displayName"), id},
            {QStringLiteral("version"), version},
            {QStringLiteral("archive"), id + QStringLiteral(".zip")}};
}

// Steps run in order; the first one that returns text stops the rest, and that text is returned.
QString runSteps(const QList<std::function<QString()>> &steps)
{
    for (const auto &step : steps) {
        const QString failure = step();
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

} // namespace

QString LiveCatalogue::make() const
{
    return runSteps({
        [this] {
            return writeFile(sources() + QStringLiteral("/loader/dinput8.dll"),
                             "MZ loader " + QByteArray(5000, 'L'));
        },
        [this] {
            return writeFile(sources() + QStringLiteral("/steady-mod.zip"),
                             zipOf({TestEntry::file("NOTES", "Steady as ever.\n"),
                                    TestEntry::file("data/steady.txt", "steady\n")}));
        },
    });
}

QString LiveCatalogue::publishNext()
{
    // Incremented before any step: the first publish is generation 1. The second gives
    // changing-mod version "2", 1572864 + 8192 = 1581056 noise bytes, and folder tree-2.
    ++generation;
    const QString manifest = sources() + QStringLiteral("/manifest.json");
    // The steps capture by reference; runSteps calls them all before it returns.
    return runSteps({
        [&] {
            // A little larger in each generation.
            const QByteArray data = noise(changingModBytes + generation * 4096, generation);
            return writeFile(sources() + QStringLiteral("/changing-mod.zip"),
                             zipOf({TestEntry::file("data/changing.bin", data)}));
        },
        [&] {
            const QJsonArray mods {
                modRecord(QStringLiteral("steady-mod"), QStringLiteral("1.0")),
                modRecord(QStringLiteral("changing-mod"), QString::number(generation))};
            const QJsonObject content {
                {QStringLiteral("modLoader"), QStringLiteral("loader/dinput8.dll")},
                {QStringLiteral("categories"),
                 QJsonArray {QJsonObject {{QStringLiteral("name"), QStringLiteral("All")},
                                          {QStringLiteral("mods"), mods}}}}};
            return writeFile(manifest, QJsonDocument(content).toJson());
        },
        [&] {
            const QString tree = folder + QStringLiteral("/tree-") + QString::number(generation);
            const ProgramRun run = runProgram(QStringLiteral(VODAVI_PUBLISH_BINARY),
                                              {QStringLiteral("--live"), live(), manifest, tree});
            // Kept even when the publish fails, so report() also shows a failed run's output.
            lastReport = QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return failureOf(run);
        },
    });
}

QByteArray LiveCatalogue::served(const QString &relativePath) const
{
    return readFile(live() + QLatin1Char('/') + relativePath);
}

QJsonArray LiveCatalogue::categories() const
{
    return QJsonDocument::fromJson(served(QStringLiteral("api/modlist"))).array();
}

Mod LiveCatalogue::mod(const QString &id) const
{
    // The first match in category order wins; without one, the default Mod has an empty sha256 for
    // digestOf.
    for (const QJsonValue &category : categories()) {
        for (const QJsonValue &mod : category[QStringLiteral("mods")].toArray()) {
            if (mod[QStringLiteral("id")].toString() == id)
                return modFromJson(mod);
        }
    }
    return Mod();
}
