/*
 * Runs the patcher host under wine, with the library and the game folder given as drive paths. It
 * reads the outcome back from standard output: a header line of a result word and a byte count,
 * then that many bytes of text. findPatcherHost looks for the host beside the program first, then
 * in the install directory. Every step that fails, from a missing wine to output that does not
 * parse, becomes NotLoaded with its reason.
 */
#include "base/patcher/WinePatcherHost.h"

#include "base/Failure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

namespace {

PatcherResult notLoaded(QString *reason, const QString &why)
{
    failBecause(reason, why);
    return PatcherResult::NotLoaded;
}

// The patcher sees the paths in the form it would on Windows: a drive, forward slashes.
QString wineDrivePath(const QString &path)
{
    // Wine's Z: drive maps the root of the file system, so /games/x/patcher.dll becomes
    // Z:/games/x/patcher.dll.
    return QStringLiteral("Z:") + QFileInfo(path).absoluteFilePath();
}

// The result the host printed, and its text as the reason.
std::optional<PatcherResult> parseOutcome(const QByteArray &output, QString *reason)
{
    // For the output "failed 5\nno go", headerEnd is 8 and the header splits into "failed" and
    // "5", so the 5 bytes after the break, "no go", become the reason. Without a line break,
    // left(-1) takes the whole output, so the check on headerEnd is what rejects it.
    const int headerEnd = output.indexOf('\n');
    const QList<QByteArray> header = output.left(headerEnd).split(' ');
    if (headerEnd < 0 || header.size() != 2)
        return std::nullopt;
    bool isCount = false;
    const int textLength = header.at(1).toInt(&isCount);
    // The count must fit in what follows the break; any bytes beyond it are ignored.
    if (!isCount || textLength < 0 || output.size() - headerEnd - 1 < textLength)
        return std::nullopt;
    // Each result's word is tried in turn; an unknown word counts as no outcome.
    for (const PatcherResult result : {PatcherResult::NotLoaded, PatcherResult::NoPatchExport,
                                       PatcherResult::Succeeded, PatcherResult::Failed}) {
        if (header.at(0) == patcherResultWord(result)) {
            // An empty text leaves the reason as the caller had it.
            if (textLength > 0)
                failBecause(reason, QString::fromUtf8(output.mid(headerEnd + 1, textLength)));
            return result;
        }
    }
    return std::nullopt;
}

QString installedHostDirectory(const QString &programDirectory)
{
    // cleanPath folds any "." or ".." that the configured directory brings into the path.
    return QDir::cleanPath(programDirectory + QStringLiteral("/" VODAVI_PATCHER_HOST_INSTALL_DIR));
}

} // namespace

QString findPatcherHost(const QString &programDirectory)
{
    // The program's own folder comes first, so a host in a build tree is used before an installed
    // one.
    for (const QString &directory : {programDirectory, installedHostDirectory(programDirectory)}) {
        const QString host = directory + QStringLiteral("/" VODAVI_PATCHER_HOST_NAME);
        if (QFileInfo::exists(host))
            return host;
    }
    return QString();
}

PatcherResult runPatcherThroughWine(const QString &libraryPath, const QDir &gameDirectory,
                                    QString *reason)
{
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty())
        return notLoaded(reason, QStringLiteral("wine was not found in PATH"));
    const QString host = findPatcherHost(QCoreApplication::applicationDirPath());
    if (host.isEmpty())
        return notLoaded(reason,
                         QStringLiteral("the patcher host is missing beside the program and in ")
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

    // If wine never started, waitForFinished returned at once and there is no output to parse.
    if (process.error() == QProcess::FailedToStart)
        return notLoaded(reason, wine + QStringLiteral(" did not start: ") + process.errorString());
    // An outcome found in the output is taken even when the exit status is not zero.
    if (const std::optional<PatcherResult> result =
            parseOutcome(process.readAllStandardOutput(), reason))
        return *result;
    // Standard error holds whatever wine or the host said instead, trimmed of its closing line
    // break.
    return notLoaded(reason,
                     QStringLiteral("the patcher host printed no outcome (exit status %1): %2")
                         .arg(process.exitCode())
                         .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
}
