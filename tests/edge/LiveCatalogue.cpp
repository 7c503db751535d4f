#include "LiveCatalogue.h"

#include "ExternalProgram.h"
#include "TestArchive.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>

#include <unistd.h>

namespace {

// Large enough that a download at a limited rate lasts a few seconds.
constexpr int changingModBytes = 1536 * 1024;

const QStringList documents {QStringLiteral("api/core-versions"), QStringLiteral("api/modlist")};

QString writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return path + QStringLiteral(": ") + file.errorString();
    return QString();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that do not compress, other ones for each seed.
QByteArray noise(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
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

// nginx's ETag is a file's time in seconds and its size: a file that changed needs a later second
// than the one it replaces, or a cache asking whether its copy is still the same hears yes.
QString giveLaterTime(const QString &path, const QString &replaced)
{
    const QDateTime replacedTime = QFileInfo(replaced).lastModified();
    if (QFileInfo(path).lastModified().toSecsSinceEpoch() > replacedTime.toSecsSinceEpoch())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(replacedTime.addSecs(1), QFileDevice::FileModificationTime))
        return path + QStringLiteral(": ") + file.errorString();
    return QString();
}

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
    const QString previous = generation > 0 ? treeOf(generation) : QString();
    ++generation;
    const QString tree = treeOf(generation);
    const QString manifest = sources() + QStringLiteral("/manifest.json");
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
            return failureOf(
                runProgram(QStringLiteral(VODAVI_PUBLISH_BINARY), {manifest, tree}, sources()));
        },
        [&] { return compressDocuments(tree); },
        [&] { return previous.isEmpty() ? QString() : shareUnchangedFiles(previous, tree); },
    });
}

QByteArray LiveCatalogue::served(const QString &relativePath) const
{
    return readFile(live() + QLatin1Char('/') + relativePath);
}

QString LiveCatalogue::digestOf(const QString &id) const
{
    const QJsonArray categories =
        QJsonDocument::fromJson(served(QStringLiteral("api/modlist"))).array();
    for (const QJsonValue &category : categories) {
        for (const QJsonValue &mod : category[QStringLiteral("mods")].toArray()) {
            if (mod[QStringLiteral("id")].toString() == id)
                return mod[QStringLiteral("sha256")].toString();
        }
    }
    return QString();
}

QString LiveCatalogue::treeOf(int number) const
{
    return folder + QStringLiteral("/tree-") + QString::number(number);
}

QString LiveCatalogue::compressDocuments(const QString &tree) const
{
    const auto readable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const QString &document : documents) {
        const QString path = tree + QLatin1Char('/') + document;
        const QString failure = runSteps({
            [&] {
                return failureOf(runProgram(QStringLiteral("gzip"),
                                            {QStringLiteral("-9"), QStringLiteral("--no-name"),
                                             QStringLiteral("--keep"), path}));
            },
            [&] {
                return failureOf(
                    runProgram(QStringLiteral("brotli"), {QStringLiteral("--keep"), path}));
            },
        });
        if (!failure.isEmpty())
            return failure;
        for (const QString &copy : {path + QStringLiteral(".gz"), path + QStringLiteral(".br")}) {
            if (!QFile::setPermissions(copy, readable))
                return copy + QStringLiteral(": cannot be made readable");
        }
    }
    return QString();
}

QString LiveCatalogue::shareUnchangedFiles(const QString &previous, const QString &tree) const
{
    QDirIterator walk(tree, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString before = previous + QLatin1Char('/') + QDir(tree).relativeFilePath(path);
        if (!QFileInfo::exists(before))
            continue;
        if (readFile(path) != readFile(before)) {
            const QString failure = giveLaterTime(path, before);
            if (!failure.isEmpty())
                return failure;
            continue;
        }
        if (!QFile::remove(path)
            || ::link(QFile::encodeName(before).constData(), QFile::encodeName(path).constData())
                != 0)
            return path + QStringLiteral(": cannot be made a link to ") + before;
    }
    return QString();
}

QString LiveCatalogue::switchToNewest() const
{
    const QString tree = treeOf(generation);
    const QString next = live() + QStringLiteral(".next");
    QFile::remove(next);
    if (!QFile::link(tree, next))
        return next + QStringLiteral(": the link cannot be made");
    // rename(2) replaces the link in one step: every request sees one generation or the other.
    if (std::rename(QFile::encodeName(next).constData(), QFile::encodeName(live()).constData())
        != 0)
        return live() + QStringLiteral(": the link cannot be switched");
    return QString();
}
