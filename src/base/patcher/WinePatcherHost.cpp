#include "base/patcher/WinePatcherHost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

PatcherOutcome notLoaded(const QString &reason)
{
    return {PatcherResult::NotLoaded, reason};
}

// The patcher sees the paths in the form it would on Windows: a drive, forward slashes.
QString wineDrivePath(const QString &path)
{
    return QStringLiteral("Z:") + QFileInfo(path).absoluteFilePath();
}

bool parseOutcome(const QByteArray &output, PatcherOutcome &outcome)
{
    const int headerEnd = output.indexOf('\n');
    const QList<QByteArray> header = output.left(headerEnd).split(' ');
    if (headerEnd < 0 || header.size() != 2)
        return false;
    bool isCount = false;
    const int textLength = header.at(1).toInt(&isCount);
    if (!isCount || textLength < 0 || output.size() - headerEnd - 1 < textLength)
        return false;
    for (const PatcherResult result : {PatcherResult::NotLoaded, PatcherResult::NoPatchExport,
                                       PatcherResult::Succeeded, PatcherResult::Failed}) {
        if (header.at(0) == patcherResultWord(result)) {
            outcome = {result, QString::fromUtf8(output.mid(headerEnd + 1, textLength))};
            return true;
        }
    }
    return false;
}

QString installedHostDirectory(const QString &programDirectory)
{
    return QDir::cleanPath(programDirectory + QStringLiteral("/" VODAVI_PATCHER_HOST_INSTALL_DIR));
}

} // namespace

QString findPatcherHost(const QString &programDirectory)
{
    for (const QString &directory : {programDirectory, installedHostDirectory(programDirectory)}) {
        const QString host = directory + QStringLiteral("/" VODAVI_PATCHER_HOST_NAME);
        if (QFileInfo::exists(host))
            return host;
    }
    return QString();
}

PatcherOutcome runPatcherThroughWine(const QString &libraryPath, const QDir &gameDirectory)
{
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty())
        return notLoaded(QStringLiteral("wine was not found in PATH"));
    const QString host = findPatcherHost(QCoreApplication::applicationDirPath());
    if (host.isEmpty())
        return notLoaded(QStringLiteral("the patcher host is missing beside the program and in ")
                         + installedHostDirectory(QCoreApplication::applicationDirPath()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No debug output, and no offer to install Mono or Gecko into a new prefix.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(wine);
    process.setArguments(
        {host, wineDrivePath(libraryPath), wineDrivePath(gameDirectory.absolutePath())});

    // A first run in a new prefix takes many seconds; the caller runs this off the window's thread.
    // The patcher is never cut off half way.
    process.start();
    process.waitForFinished(-1);

    if (process.error() == QProcess::FailedToStart)
        return notLoaded(wine + QStringLiteral(" did not start: ") + process.errorString());
    PatcherOutcome outcome;
    if (parseOutcome(process.readAllStandardOutput(), outcome))
        return outcome;
    return notLoaded(QStringLiteral("the patcher host printed no outcome (exit status %1): %2")
                         .arg(process.exitCode())
                         .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
}
