#include "DemoCatalogue.h"

#include "ExternalProgram.h"
#include "TestData.h"

#include <QFile>
#include <QJsonDocument>

namespace {

QString failureOf(const ProgramRun &run)
{
    if (!run.ran)
        return run.failure;
    return run.exitCode == 0 ? QString() : QString::fromLocal8Bit(run.errors);
}

} // namespace

QString DemoCatalogue::make() const
{
    return failureOf(runProgram(QStringLiteral("bash"),
                                {QStringLiteral(VODAVI_DEMO_CATALOGUE_SCRIPT), sources(), game(),
                                 testDataPath(QStringLiteral("mod.pem")),
                                 testDataPath(QStringLiteral("mod.key"))}));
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
