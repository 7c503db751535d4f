/*
 * Parses a JSON manifest into Manifest structs by walking from the root to the optional release
 * and then to the categories and their mods. Each helper takes a "where" string such as
 * "categories[0].mods[1]" that grows on the way down, so fail can name the exact place of the
 * first bad value. Every file path is resolved against the manifest's own folder. The reader holds
 * only the manifest path and that folder, so each read call parses afresh.
 */
#include "Manifest.h"

#include "PublishError.h"
#include "base/records/VersionOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class ManifestReader
{
public:
    explicit ManifestReader(const QString &manifestPath)
        : manifestPath(manifestPath), baseDirectory(QFileInfo(manifestPath).absoluteDir())
    {
    }

    Manifest read() const
    {
        QFile file(manifestPath);
        if (!file.open(QIODevice::ReadOnly))
            throw PublishError(manifestPath + QStringLiteral(": ") + file.errorString());
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        // When parsing fails the document is null, and the message gives Qt's reason and the byte
        // offset.
        if (parseError.error != QJsonParseError::NoError)
            fail(QString(),
                 QStringLiteral("not valid JSON (%1 at offset %2)")
                     .arg(parseError.errorString())
                     .arg(parseError.offset));
        if (!document.isObject())
            fail(QString(), QStringLiteral("the manifest must be a JSON object"));
        const QJsonObject root = document.object();

        Manifest manifest;
        // modLoader is required: a missing key has the type Undefined, so typed refuses it just as
        // it refuses a value of the wrong type.
        manifest.modLoader = path(root, QStringLiteral("modLoader"), QString());
        // release is read only when the key is present; a release that is present but not an
        // object is refused.
        if (root.contains(QStringLiteral("release")))
            manifest.release = release(object(root, QStringLiteral("release"), QString()));
        // categories is required, but an empty array is accepted and gives no categories.
        const QJsonArray categories = array(root, QStringLiteral("categories"), QString());
        for (int i = 0; i < categories.size(); ++i)
            manifest.categories.append(
                category(categories.at(i), QStringLiteral("categories[%1]").arg(i)));
        return manifest;
    }

private:
    ReleaseSource release(const QJsonObject &object) const
    {
        const QString where = QStringLiteral("release");
        ReleaseSource release;
        release.version = text(object, QStringLiteral("version"), where);
        // Clients update only to a version newer than their own, in this order.
        if (!compareVersions(release.version, release.version))
            fail(where,
                 QStringLiteral("\"version\" must be a version such as 1.2.0 or 1.2.0-beta.1"));
        // installer and signingKey are required; linuxInstaller is read only when present and
        // otherwise stays empty.
        release.installer = path(object, QStringLiteral("installer"), where);
        if (object.contains(QStringLiteral("linuxInstaller")))
            release.linuxInstaller = path(object, QStringLiteral("linuxInstaller"), where);
        release.signingKey = path(object, QStringLiteral("signingKey"), where);
        return release;
    }

    CategorySource category(const QJsonValue &value, const QString &where) const
    {
        const QJsonObject object = element(value, where, QStringLiteral("a category"));
        CategorySource category;
        category.name = text(object, QStringLiteral("name"), where);
        const QJsonArray mods = array(object, QStringLiteral("mods"), where);
        for (int i = 0; i < mods.size(); ++i)
            category.mods.append(mod(mods.at(i), where + QStringLiteral(".mods[%1]").arg(i)));
        return category;
    }

    ModSource mod(const QJsonValue &value, const QString &where) const
    {
        const QJsonObject object = element(value, where, QStringLiteral("a mod"));
        ModSource mod;
        mod.where = where;
        mod.id = text(object, QStringLiteral("id"), where);
        mod.displayName = text(object, QStringLiteral("displayName"), where);
        mod.version = text(object, QStringLiteral("version"), where);
        const bool hasFolder = object.contains(QStringLiteral("folder"));
        // This is true both when both keys are present and when neither is, so exactly one of them
        // must be given: "folder" alone gives true != false and passes.
        if (hasFolder == object.contains(QStringLiteral("archive")))
            fail(where, QStringLiteral("a mod needs either \"folder\" or \"archive\", not both"));
        mod.isFolder = hasFolder;
        mod.path =
            path(object, hasFolder ? QStringLiteral("folder") : QStringLiteral("archive"), where);
        return mod;
    }

    // The value under key when it is of the type wanted; otherwise the manifest is refused.
    QJsonValue typed(const QJsonObject &parent, const QString &key, QJsonValue::Type type,
                     const QString &where) const
    {
        const QJsonValue value = parent.value(key);
        // The message names only three types, which are the three that the callers ask for.
        if (value.type() != type) {
            const QString wanted = type == QJsonValue::String ? QStringLiteral("a string")
                : type == QJsonValue::Array                   ? QStringLiteral("a JSON array")
                                                              : QStringLiteral("a JSON object");
            fail(where, QStringLiteral("\"%1\" must be %2").arg(key, wanted));
        }
        return value;
    }

    QString text(const QJsonObject &object, const QString &key, const QString &where) const
    {
        return typed(object, key, QJsonValue::String, where).toString();
    }

    QString path(const QJsonObject &object, const QString &key, const QString &where) const
    {
        const QString relative = text(object, key, where);
        // An empty name is refused. Otherwise the path is resolved against the manifest's folder
        // and tidied, so with the manifest in /srv/m, "../mods/a" becomes /srv/mods/a; an absolute
        // name is kept as given.
        if (relative.isEmpty())
            fail(where, QStringLiteral("\"%1\" must name a file").arg(key));
        return QDir::cleanPath(baseDirectory.absoluteFilePath(relative));
    }

    QJsonObject object(const QJsonObject &parent, const QString &key, const QString &where) const
    {
        return typed(parent, key, QJsonValue::Object, where).toObject();
    }

    QJsonObject element(const QJsonValue &value, const QString &where, const QString &what) const
    {
        // Array elements have no key, so the element is named by its place and by what it should
        // be.
        if (!value.isObject())
            fail(where, what + QStringLiteral(" must be a JSON object"));
        return value.toObject();
    }

    QJsonArray array(const QJsonObject &parent, const QString &key, const QString &where) const
    {
        return typed(parent, key, QJsonValue::Array, where).toArray();
    }

    [[noreturn]] void fail(const QString &where, const QString &problem) const
    {
        // With an empty where, the message is only "path: problem"; otherwise it reads, for
        // example, "path: categories[0].mods[1]: \"id\" must be a string".
        const QString place = where.isEmpty() ? QString() : where + QStringLiteral(": ");
        throw PublishError(manifestPath + QStringLiteral(": ") + place + problem);
    }

    QString manifestPath;
    QDir baseDirectory;
};

} // namespace

Manifest readManifest(const QString &path)
{
    return ManifestReader(path).read();
}
