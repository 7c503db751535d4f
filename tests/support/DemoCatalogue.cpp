/*
 * Drives the demo catalogue through its scripts. make() runs the catalogue script into sources()
 * and game(), publish() runs vodavi-publish from a manifest into tree(), and tamperWith() alters
 * one published file afterwards. publish() can first write a copy of the manifest with a release
 * object added.
 */
#include "DemoCatalogue.h"

#include "ExternalProgram.h"
#include "TestData.h"

#include <QFile>
#include <QJsonDocument>

QString DemoCatalogue::make() const
{
    return failureOf(runProgram(QStringLiteral("bash"),
                                {QStringLiteral(VODAVI_DEMO_CATALOGUE_SCRIPT), sources(), game(),
                                 testDataPath(QStringLiteral("mod.pem")),
                                 testDataPath(QStringLiteral("mod.key"))}));
}

bool DemoCatalogue::tamperWith(const QString &relativePath) const
{
    QFile served(tree() + QLatin1Char('/') + relativePath);
    // An empty file has no middle byte to change, so it counts as a failure.
    if (!served.open(QIODevice::ReadWrite) || served.size() == 0)
        return false;
    // For a 9-byte file this is offset 4.
    const qint64 middle = served.size() / 2;
    if (!served.seek(middle))
        return false;
    QByteArray byte = served.read(1);
    if (byte.size() != 1)
        return false;
    byte[0] = char(byte.at(0) ^ 0x01);
    // Reading moved the position on by one, so it seeks back before writing the flipped byte over
    // the original.
    return served.seek(middle) && served.write(byte) == 1;
}

QString DemoCatalogue::publish(const QJsonObject &release, const QStringList &options) const
{
    QString manifest = sources() + QStringLiteral("/manifest.json");
    if (!release.isEmpty()) {
        QFile demoManifest(manifest);
        if (!demoManifest.open(QIODevice::ReadOnly))
            return manifest + QStringLiteral(": ") + demoManifest.errorString();
        QJsonObject withRelease = QJsonDocument::fromJson(demoManifest.readAll()).object();
        withRelease.insert(QStringLiteral("release"), release);
        manifest = sources() + QStringLiteral("/manifest-with-release.json");
        QFile written(manifest);
        if (!written.open(QIODevice::WriteOnly)
            || written.write(QJsonDocument(withRelease).toJson()) < 0)
            return manifest + QStringLiteral(": ") + written.errorString();
    }
    return failureOf(runProgram(QStringLiteral(VODAVI_PUBLISH_BINARY),
                                options + QStringList {manifest, tree()}));
}
