/*
 * Picks the start-up values out of a version document's JSON by fixed key paths, choosing the
 * installer record by platform, and decides whether the published version is newer than the
 * running one.
 */
#include "VersionDocument.h"

#include "base/records/VersionOrder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// Walks the keys one object at a time. A missing key or a parent that is not an object yields a
// value whose toString() is empty, so any break in the path gives "".
QString stringAt(const QJsonObject &root, std::initializer_list<const char *> path)
{
    QJsonValue value = root;
    for (const char *key : path)
        value = value.toObject().value(QLatin1String(key));
    return value.toString();
}

} // namespace

VersionDocument readVersionDocument(const QByteArray &body, InstallerPlatform platform)
{
    const QJsonObject root = QJsonDocument::fromJson(body).object();
    const char *installer =
        platform == InstallerPlatform::Windows ? "installer" : "linux-installer";
    VersionDocument document;
    document.version = stringAt(root, {"kavra-vodavi", "version"});
    document.installerUrl = stringAt(root, {"kavra-vodavi", installer, "url"});
    document.installerSignature = stringAt(root, {"kavra-vodavi", installer, "signature"});
    document.modLoaderFile = stringAt(root, {"mod-loader", "file"});
    document.modLoaderArchive = stringAt(root, {"mod-loader", "archive"});
    return document;
}

bool isOutdated(const QString &serverVersion, const QString &applicationVersion)
{
    // A nullopt from compareVersions, when either text is not a version, counts as 0 and so never
    // reports outdated.
    return compareVersions(serverVersion, applicationVersion).value_or(0) > 0;
}
